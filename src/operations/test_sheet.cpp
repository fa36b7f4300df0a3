#include "operations/test_sheet.h"

#include "dates/text_forms.h"
#include "operations/due_state_words.h"
#include "records/gbk_text.h"

#include <algorithm>

namespace {

SheetRow sheetRow(const RecordTable& table, int row, QByteArray overdue) {
    SheetRow result{{}, std::move(overdue)};
    for (const Column column : kColumns)
        result.cells[column] = table.cellText(row, column);
    return result;
}

} // namespace

TestSheet testSheet(const DueStateModel& states, const QDate& today) {
    const RecordTable& table = states.table();
    QList<SheetRow> dueToday;
    struct Overdue {
        QDate date;
        SheetRow row;
    };
    QList<Overdue> overdue;
    for (int row = 0; row < table.rowCount(); ++row) {
        const DueReading reading = states.reading(row, today);
        if (reading.state == DueState::Today)
            dueToday.append(sheetRow(table, row, {}));
        else if (reading.state == DueState::Overdue)
            overdue.append({reading.date, sheetRow(table, row, dueStateWords(reading, today))});
    }
    // The longest overdue first; rows of one day keep their list order.
    std::stable_sort(overdue.begin(), overdue.end(),
                     [](const Overdue& a, const Overdue& b) { return a.date < b.date; });

    TestSheet sheet;
    sheet.title = toGbk(u"今日试压单（") +
                  yearMonthDayText(today.year(), today.month(), today.day()) + toGbk(u"）");
    for (const Column column : kColumns)
        sheet.columnTitles[columnIndex(column)] = toGbk(
            table.headerData(columnIndex(column), Qt::Horizontal, Qt::DisplayRole).toString());
    if (dueToday.isEmpty() && overdue.isEmpty()) {
        sheet.nothingListed = toGbk(u"今天没有到期的试块，也没有逾期的试块。");
    } else {
        sheet.sections.append({toGbk(u"今天到期"), dueToday, toGbk(u"今天没有到期的试块。")});
        if (!overdue.isEmpty()) {
            SheetSection late{toGbk(u"已逾期（到期最早的在前）"), {}, {}};
            for (const Overdue& row : overdue)
                late.rows.append(row.row);
            sheet.sections.append(late);
        }
    }
    sheet.count = toGbk(u"共 ") + integerText(dueToday.size() + overdue.size()) +
                  toGbk(u" 个：今天到期 ") + integerText(dueToday.size()) + toGbk(u" 个，已逾期 ") +
                  integerText(overdue.size()) + toGbk(u" 个");
    return sheet;
}
