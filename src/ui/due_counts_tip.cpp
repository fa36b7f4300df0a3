#include "ui/due_counts_tip.h"

#include "operations/due_state.h"
#include "records/gbk_text.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

DueCountsTip::DueCountsTip(QWidget& button, const RecordTable& table, const Clock& clock)
    : QObject(&button), button_(button), table_(table), clock_(clock) {
    button.installEventFilter(this);
}

bool DueCountsTip::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &button_ || event->type() != QEvent::ToolTip)
        return false;
    const DueCounts counts = countDueStates(table_, clock_.currentDateTime().date());
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), fromGbk(dueCountsTip(counts)),
                       &button_);
    return true;
}
