#include "ui/record_delegate.h"

#include "interfaces/column.h"
#include "records/gbk_text.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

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

bool RecordDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event->type() == QEvent::ToolTip && !index.data(Qt::ToolTipRole).isValid()) {
        QStyleOptionViewItem cell(option);
        initStyleOption(&cell, index);
        if (textIsCut(cell, view)) {
            QToolTip::showText(event->globalPos(), cell.text, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

bool textIsCut(const QStyleOptionViewItem& cell, const QWidget* widget) {
    const QStyle* style = widget->style();
    // The style keeps this margin free on either side of the text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
    return cell.fontMetrics.horizontalAdvance(cell.text) > room.width() - 2 * margin;
}
