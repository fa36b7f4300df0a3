#pragma once

#include "operations/due_state_model.h"
#include "records/deletion_log_reader.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>

#include <functional>
#include <optional>

// A row's test window: from when to when its test counts, either end where it is known.
struct WorkbookTestWindow {
    std::optional<QDateTime> start;
    std::optional<QDateTime> end;
};
// Each row's test window, by its row in the table; no function gives no row a window.
using TestWindowOfRow = std::function<WorkbookTestWindow(int row)>;
// The windows that the due states follow, read against the day.
TestWindowOfRow testWindowsOf(const DueStateModel& states, const QDate& today);

// The register as an Excel workbook's bytes. Its first sheet, 试块登记表, holds a header row of
// the list's column titles, 到期状态, 试验时间窗起 and 试验时间窗止, then every row in list
// order: the six cells as the list shows them, each written as text, so that Excel neither
// turns 001 into a number nor runs =1+1; the due state in words; the test window's ends as
// date-times. The overdue rows and today's are filled with a tint of their colour in the list.
// The second sheet, 已删除的试块记录, holds every row of the deletion log with the time and
// the button of its heading. Both keep their header in view, with a filter on it.
//
// The workbook is put together in a temporary file of the system's: nothing when that could
// not be written.
std::optional<QByteArray> registerWorkbook(const DueStateModel& states,
                                           const DeletionLogReading& log, const QDate& today,
                                           const TestWindowOfRow& windows = {});
