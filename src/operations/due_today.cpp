#include "operations/due_today.h"

#include "dates/text_forms.h"
#include "operations/lead_in.h"
#include "records/gbk_text.h"
#include "records/record_table.h"
#include "records/register_line.h"

using namespace Qt::StringLiterals;

DueTodayRule::DueTodayRule(const QDate& today)
    : monthDay_(monthDayText(today.month(), today.day())), year_(integerText(today.year())) {
}

bool DueTodayRule::holdsFor(QByteArrayView dueDateCell) const {
    // Most cells of a register are not due: those lack the bytes anywhere.
    if (!dueDateCell.contains(monthDay_))
        return false;
    const QByteArrayView dueDate = dueDateWithoutNote(dueDateCell);
    for (CharacterWalk walk(dueDate); !walk.atEnd(); walk.next()) {
        if (!dueDate.sliced(walk.position()).startsWith(monthDay_))
            continue;
        const LeadIn leadIn = walk.leadIn();
        if (leadIn.kind == LeadIn::NoYear || (leadIn.kind == LeadIn::Year && leadIn.year == year_))
            return true;
    }
    return false;
}

bool isDueToday(QByteArrayView dueDateCell, const QDate& today) {
    return DueTodayRule(today).holdsFor(dueDateCell);
}

bool isDueToday(const RecordTable& table, int row, const DueTodayRule& rule) {
    const RegisterLine line = table.row(row);
    return rule.holdsFor(line.cell(Column::DueDate));
}

void reportDueToday(RegisterDesk& desk) {
    // One reading of the clock, so that one report never mixes two days.
    const DueTodayRule rule(desk.clock.currentDateTime().date());
    QByteArray numbers;
    for (int row = 0; row < desk.table.rowCount(); ++row) {
        if (isDueToday(desk.table, row, rule)) {
            numbers += desk.table.cellText(row, Column::Number);
            numbers += "\r\n";
        }
    }
    // Decoded in one piece, line ends and all, so that a number whose last byte starts a
    // character that never ends shows a replacement mark rather than nothing.
    desk.informer.notify(u"到期编号如下\r\n"_s + fromGbk(numbers));
}
