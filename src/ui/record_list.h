#pragma once

#include "interfaces/column.h"

#include <QByteArray>
#include <QStyleOptionViewItem>
#include <QTableView>

// The report list of the register: six columns with a check box on every row, grid lines,
// several rows selectable, and in-place editing of the specimen number only. The columns are
// as wide as the list's font needs to show dates whole. The header's titles press like
// buttons but sort nothing; the space bar ticks the focused row.
class RecordList : public QTableView {
    Q_OBJECT

public:
    RecordList(QAbstractItemModel& model, QWidget* parent);

    // Closes an open in-place editor without taking its text.
    void discardEdit();

signals:
    // A confirmed in-place edit of a row's specimen number, as GBK bytes; the list has not
    // taken it.
    void numberEdited(int row, const QByteArray& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();
    // The width a cell of the column needs to show the text whole, its title's included.
    int neededWidth(Column column, const QString& text, const QFont& font,
                    QStyleOptionViewItem::ViewItemFeatures features = {},
                    QSize decoration = {}) const;
};
