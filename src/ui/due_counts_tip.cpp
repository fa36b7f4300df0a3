#include "ui/due_counts_tip.h"

#include "records/gbk_text.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

DueCountsTip::DueCountsTip(QWidget& button, const DueStateModel& states)
    : QObject(&button), button_(button), states_(states) {
    button.installEventFilter(this);
}

bool DueCountsTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &button_ || event->type() != QEvent::ToolTip)
        return false;
    const DueCounts counts = states_.counts(states_.now());
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), fromGbk(dueCountsTip(counts)),
                       &button_);
    return true;
}
