#pragma once

#include "dates/test_window.h"
#include "dates/working_hours.h"
#include "operations/due_state.h"

#include <QByteArray>

// The test window that a row's due state follows: the window of its molding date and age,
// where the age moment falls on the day its due-date cell was read as. A due date typed or
// counted otherwise names another day, and the row keeps to its due date.
TestWindow rowWindow(QByteArrayView moldingDateCell, QByteArrayView ageCell,
                     const DueReading& reading);

// The state as the list shows it: the state of the due date, moved by the window as it is by
// midnight. A row still in the register once its window has closed is overdue, its due day
// or not; a row whose window is open, or opens later today, is today's. A due date that
// 今日到期 can never find stays so.
DueState followWindow(const DueReading& reading, const TestWindow& window, WallSeconds now);

// The window in words, for the due-date cell's tooltip: its hours, where it stands now and the
// molding time it is counted from; or why there is none.
//   试验时间窗：12月13日 14:00 至 18:00
//   3 小时后开始 | 正在试验时间窗内（18:00 关闭）| 试验时间窗已过（12月13日 11:00）
//   按成型时间 12月10日 16:00 计
QByteArray testWindowTip(const TestWindow& window, WallSeconds now);

// For the printed sheet: 14:00–18:00 within one day, 12日13:00–14日05:00 across days; empty
// where there is none.
QByteArray sheetWindowText(const TestWindow& window);

// For the printed sheet's rows of coming days: 12月19日 03:00–15:00, across days
// 12月18日 13:00–12月20日 05:00; empty where there is none.
QByteArray sheetDatedWindowText(const TestWindow& window);

// For the printed sheet, where a window's working hours are narrower than the window:
// 可试 13:00–18:00 (several parts joined by 、, each with its day, 18日13:00–18:00, where the
// window spans days), or 无上班时间; empty where the lab works through the whole window.
QByteArray sheetWorkingHoursText(const TestWindow& window, const QList<WorkingSpan>& spans);

// For a spreadsheet: 2026-12-13 14:00.
QByteArray csvMomentText(WallSeconds moment);
