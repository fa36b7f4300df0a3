#include "ui/record_delegate.h"

#include "interfaces/column.h"
#include "records/gbk_text.h"

#include <QLineEdit>

QWidget* RecordDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    return editor;
}

void RecordDelegate::setModelData(QWidget* editor, QAbstractItemModel*,
                                  const QModelIndex& index) const {
    emit numberEdited(index.row(), toGbk(static_cast<QLineEdit*>(editor)->text()));
}

void RecordDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const bool listHasFocus = option->widget && option->widget->hasFocus();
    if (index.column() != columnIndex(Column::Number) || !listHasFocus)
        option->state &= ~QStyle::State_Selected;
    option->state &= ~QStyle::State_MouseOver;
}
