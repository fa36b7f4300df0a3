#pragma once

#include "operations/due_state_model.h"

#include <QObject>

class QWidget;

// The tooltip of 今日到期: how many rows are due today, overdue and due within three days,
// as the list's due states stand whenever the tooltip is asked for.
class DueCountsTip : public QObject {
    Q_OBJECT

public:
    DueCountsTip(QWidget& button, const DueStateModel& states);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& button_;
    const DueStateModel& states_;
};
