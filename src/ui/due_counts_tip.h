#pragma once

#include "interfaces/clock.h"
#include "records/record_table.h"

#include <QObject>

class QWidget;

// The tooltip of 今日到期: how many rows are due today, overdue and due within three days,
// counted against the clock whenever the tooltip is asked for.
class DueCountsTip : public QObject {
    Q_OBJECT

public:
    DueCountsTip(QWidget& button, const RecordTable& table, const Clock& clock);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& button_;
    const RecordTable& table_;
    const Clock& clock_;
};
