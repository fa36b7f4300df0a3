#pragma once

#include "operations/due_state_model.h"

#include <QByteArray>
#include <QDate>

// The register as a spreadsheet's CSV file (RFC 4180), in GBK like every text of the
// program, so that a spreadsheet on a Chinese desktop opens it as it is: a header row of the
// list's column titles, 到期状态, 试验时间窗起 and 试验时间窗止, then every row in list order with
// its six cells and its due state in words (a same-condition row's sum so far:
// 同条件 已累计 412.5℃·d; followed by 须在休息日试压 where, as the list flags it now, the row's
// window within the next seven days has no working hour), then where its test window opens and
// closes (2026-12-13 14:00, empty where it has none). Every line ends in "\r\n". A field that
// holds a comma, a double quote, a carriage return or a line feed stands in double quotes, its
// own quotes doubled; so does a cell that a spreadsheet would run as a formula, with a ' in front
// (csv_formula_guard.h). Every other field stands as it is.
QByteArray registerCsv(const DueStateModel& states, const QDate& today);
