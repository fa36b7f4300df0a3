#pragma once

#include <QByteArray>
#include <QStyledItemDelegate>

// Draws and edits the record list's cells. A confirmed in-place edit of the specimen number
// is handed on to the window, which takes it into the register or refuses it. The selection
// shows on the first cell of a row only, and only while the list has the focus. A cell cut at
// its column's edge shows its whole text in its tooltip, where the model gives none.
class RecordDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

signals:
    // The edited text of a row's specimen number, as GBK bytes, once the edit is confirmed.
    void numberEdited(int row, const QByteArray& text) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// Whether the style cuts the cell's text short of its end to fit it in the cell.
bool textIsCut(const QStyleOptionViewItem& cell, const QWidget* widget);
