#pragma once

#include "operations/due_state_model.h"
#include "ui/due_mark.h"

#include <QColor>
#include <QHash>
#include <QPixmap>

#include <utility>

// Overdue, today and soon each in a colour of their own, told apart without colour too by
// their weight and a small mark in front of the date; a date that 今日到期 can never find is
// marked as such; a later date looks as any other cell. A row whose window, within the next
// week, has no working hour takes a look of its own over its state's, so that it is seen in
// time to plan a tester. The marks are drawn rather than
// written: the column is narrow, and a shape needs no font to hold it.

struct DueStateLook {
    QColor colour;
    bool bold;
    DueMark mark;
};

DueStateLook dueStateLook(DueState state);
DueStateLook dueStateLook(DueState state, bool restDayAhead);
// The look of a due-date cell, from the model's roles.
DueStateLook dueStateLookOf(const QModelIndex& dueDateCell);

// The due states as the list shows them: the due-date column also answers the colour, the
// weight and, as its decoration, the mark of its state's look. A same-condition row waiting
// for a missing day's temperature is drawn grey and slanted, without a mark.
class DueStateLookModel : public DueStateModel {
    Q_OBJECT

public:
    using DueStateModel::DueStateModel;

    QVariant data(const QModelIndex& index, int role) const override;

private:
    // A screenful asks for the same few marks over and over; each is drawn once.
    const QPixmap& markPixmap(const DueStateLook& look) const;

    mutable QHash<std::pair<int, QRgb>, QPixmap> marks_;
};
