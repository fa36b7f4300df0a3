#pragma once

#include "interfaces/informer.h"

#include <QStyledItemDelegate>

// Draws and edits the record list's cells. An in-place edit of the specimen number goes to
// the table, which refuses a text that the store file could not carry back unchanged; the
// delegate then tells the user why. The selection shows on the first cell of a row only,
// and only while the list has the focus.
class RecordDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    RecordDelegate(Informer& informer, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    Informer& informer_;
};
