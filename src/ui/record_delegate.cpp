#include "ui/record_delegate.h"

#include "records/gbk_text.h"
#include "records/register_line.h"
#include "records/store_messages.h"

#include <QLineEdit>

RecordDelegate::RecordDelegate(Informer& informer, QObject* parent)
    : QStyledItemDelegate(parent), informer_(informer) {
}

QWidget* RecordDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                      const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    return editor;
}

void RecordDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const {
    const QString text = static_cast<QLineEdit*>(editor)->text();
    if (model->setData(index, text, Qt::EditRole))
        return;
    // The table keeps the rule; here it only says in words why the text was refused.
    const StoreProblem problem = cellStoreProblem(static_cast<Column>(index.column()), toGbk(text));
    if (problem != StoreProblem::None)
        informer_.notify(storeProblemMessage(problem));
}

void RecordDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const bool listHasFocus = option->widget && option->widget->hasFocus();
    if (index.column() != columnIndex(Column::Number) || !listHasFocus)
        option->state &= ~QStyle::State_Selected;
    option->state &= ~QStyle::State_MouseOver;
}
