#pragma once

#include "ui/record_delegate.h"

// Draws a due-date cell as the model says, with the mark of its due state in front of the date.
class DueStateDelegate : public RecordDelegate {
    Q_OBJECT

public:
    using RecordDelegate::RecordDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
