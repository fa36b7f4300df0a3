#include "operations/press_sheet.h"

#include "dates/text_forms.h"
#include "operations/due_state_words.h"
#include "operations/window_state.h"
#include "records/gbk_text.h"

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

SheetRow sheetRow(const RecordTable& table, int row, QString overdue, QString window) {
    SheetRow result{{}, std::move(overdue), std::move(window)};
    for (const Column column : kColumns)
        result.cells[column] = table.cellText(row, column);
    return result;
}

} // namespace

PressSheet pressSheet(const DueStateModel& states, WallSeconds now) {
    const QDate today = wallDate(now);
    const RecordTable& table = states.table();
    struct Listed {
        QDate date;
        // Where the window closes (where it opens, for the coming days' rows); none without a
        // window.
        std::optional<WallSeconds> closes;
        SheetRow row;
    };
    QList<Listed> dueToday;
    QList<Listed> overdue;
    // Coming days' rows whose window has no working hour, by where the window opens.
    QList<Listed> restDays;
    for (int row = 0; row < table.rowCount(); ++row) {
        const DueReading reading = states.reading(row, today);
        const TestWindow window = states.window(row, today);
        const DueState state = states.state(row, now);
        QString hours = fromGbk(sheetWindowText(window));
        std::optional<WallSeconds> closes;
        if (window.exists()) {
            closes = window.endSeconds();
            if (window.standAt(now) == TestWindow::Stand::Closed)
                hours += u" 已过"_s;
        }
        if (reading.state == DueState::Today || state == DueState::Today) {
            if (window.exists() && window.standAt(now) != TestWindow::Stand::Closed) {
                const QString working =
                    fromGbk(sheetWorkingHoursText(window, states.workingHours(row, today)));
                if (!working.isEmpty())
                    hours += u"（"_s + working + u"）"_s;
            }
            dueToday.append({reading.date, closes, sheetRow(table, row, {}, hours)});
        } else if (state == DueState::Overdue) {
            overdue.append({reading.date, closes,
                            sheetRow(table, row, fromGbk(dueStateWords(reading, today)), hours)});
        } else if (states.restDayAhead(row, now)) {
            restDays.append({reading.date, window.startSeconds(),
                             sheetRow(table, row, {}, fromGbk(sheetDatedWindowText(window)))});
        }
    }
    // The window that closes first, first; rows without one after them, in list order.
    std::stable_sort(dueToday.begin(), dueToday.end(), [](const Listed& a, const Listed& b) {
        return a.closes && (!b.closes || *a.closes < *b.closes);
    });
    // The longest overdue first; rows of one day keep their list order.
    std::stable_sort(overdue.begin(), overdue.end(),
                     [](const Listed& a, const Listed& b) { return a.date < b.date; });
    std::stable_sort(restDays.begin(), restDays.end(),
                     [](const Listed& a, const Listed& b) { return *a.closes < *b.closes; });
    const auto rowsOf = [](const QList<Listed>& listed) {
        QList<SheetRow> rows;
        for (const Listed& row : listed)
            rows.append(row.row);
        return rows;
    };

    PressSheet sheet;
    sheet.title = u"今日试压单（%1）"_s.arg(
        fromGbk(yearMonthDayText(today.year(), today.month(), today.day())));
    for (const Column column : kColumns)
        sheet.columnTitles[columnIndex(column)] =
            table.headerData(columnIndex(column), Qt::Horizontal, Qt::DisplayRole).toString();
    if (dueToday.isEmpty() && overdue.isEmpty() && restDays.isEmpty()) {
        sheet.nothingListed = u"今天没有到期的试块，也没有逾期的试块。"_s;
    } else {
        sheet.sections.append({u"今天到期"_s, rowsOf(dueToday), u"今天没有到期的试块。"_s});
        if (!overdue.isEmpty())
            sheet.sections.append({u"已逾期（到期最早的在前）"_s, rowsOf(overdue), {}});
        if (!restDays.isEmpty())
            sheet.sections.append({u"未来 7 天须在休息或下班时间试压（时间窗全在休息或下班时间）"_s,
                                   rowsOf(restDays),
                                   {}});
    }
    sheet.count = u"共 %1 个：今天到期 %2 个，已逾期 %3 个"_s.arg(dueToday.size() + overdue.size())
                      .arg(dueToday.size())
                      .arg(overdue.size());
    if (!restDays.isEmpty())
        sheet.count += u"；未来 7 天须在休息或下班时间试压 %1 个"_s.arg(restDays.size());
    return sheet;
}
