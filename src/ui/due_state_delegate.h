#pragma once

#include "interfaces/clock.h"
#include "operations/due_state.h"
#include "ui/record_delegate.h"

#include <QColor>

// Draws a due-date cell in the look of its due state, read against the clock at every paint:
// overdue, today and soon each in a colour of their own, told apart without colour too by
// their weight and a small mark in front of the date; a date that 今日到期 can never find is
// marked as such; a later date looks as any other cell. The cell's tooltip says the state in
// words.
class DueStateDelegate : public RecordDelegate {
    Q_OBJECT

public:
    DueStateDelegate(const Clock& clock, QObject* parent);

    // Drawn rather than written: the column is narrow, and a shape needs no font to hold it.
    enum class Mark { None, Triangle, Dot, Ring, Question };
    struct Look {
        QColor colour;
        bool bold;
        Mark mark;
    };
    static Look lookOf(DueState state);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    DueReading readingOf(const QModelIndex& index, const QDate& today) const;
    DueState stateOf(const QModelIndex& index) const;

    const Clock& clock_;
};
