#include "operations/record_entry.h"

#include "dates/due_date.h"
#include "dates/text_forms.h"
#include "operations/save_change.h"
#include "records/store_messages.h"

using namespace Qt::StringLiterals;

void enterRecord(RegisterDesk& desk) {
    SpecimenRecord record;
    for (const Column column : kColumns)
        record[column] = desk.fields.fieldText(column);
    // All but the due date must be filled.
    for (const Column column : kColumns) {
        if (column != Column::DueDate && record[column].isEmpty()) {
            desk.informer.notify(u"信息不完全，无法录入。"_s);
            return;
        }
    }
    // 今日到期 would find such a date on no day: the specimen would never come up for its test.
    if (hasYearBeyondTheClock(record[Column::DueDate])) {
        desk.informer.notify(
            u"到期时间的年份不在 100 年到 9999 年之间，今日到期永远找不到这一天，无法录入。"_s);
        return;
    }
    if (const StoreProblem problem = desk.table.appendRecord(record);
        problem != StoreProblem::None) {
        desk.informer.notify(storeProblemMessage(problem));
        return;
    }
    desk.fields.setFieldText(Column::Number, integerText(qint64(desk.table.rowCount()) + 1));
    const qint64 groups = integerValue(desk.fields.fieldText(Column::Groups));
    desk.fields.setFieldText(Column::Groups, integerText(groups + 1));

    saveChange(desk);
}
