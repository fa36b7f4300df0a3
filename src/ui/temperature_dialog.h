#pragma once

#include "operations/temperature_entry.h"
#include "records/register_desk.h"
#include "ui/temperature_days_model.h"

#include <QDialog>

// 日平均温度: the days the same-condition groups need, each with its mean (missing days shown
// as 缺测), where the user types a day's mean or its readings at 2, 8, 14 and 20 时. Each is
// written at once, with the register's due dates that it completes; 打印… previews the two
// forms of the acceptance file; 关闭 and Esc close it.
class TemperatureDialog : public QDialog {
    Q_OBJECT

public:
    TemperatureDialog(RegisterDesk& desk, TemperatureBook& book, QWidget* parent);

private:
    TemperatureDaysModel model_;
};

void editDailyTemperatures(RegisterDesk& desk, TemperatureBook& book, QWidget* parent);
