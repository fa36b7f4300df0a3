#include "operations/record_entry.h"

#include "dates/text_forms.h"
#include "records/desk_save.h"
#include "records/gbk_text.h"
#include "records/store_messages.h"

void enterRecord(RegisterDesk& desk) {
    SpecimenRecord record;
    for (const Column column : kColumns)
        record[column] = desk.fields.fieldText(column);
    // All but the due date must be filled.
    for (const Column column : kColumns) {
        if (column != Column::DueDate && record[column].isEmpty()) {
            desk.informer.notify(toGbk(u"信息不完全，无法录入。"));
            return;
        }
    }
    if (const StoreProblem problem = desk.table.appendRecord(record);
        problem != StoreProblem::None) {
        desk.informer.notify(storeProblemMessage(problem));
        return;
    }
    desk.fields.setFieldText(Column::Number, integerText(qint64(desk.table.rowCount()) + 1));
    const qint64 groups = integerValue(desk.fields.fieldText(Column::Groups));
    desk.fields.setFieldText(Column::Groups, integerText(groups + 1));

    const SaveOutcome saved = saveRegister(desk);
    if (saved.cutShort)
        desk.informer.notify(saveCutShortMessage(desk.storeFile));
    else if (!saved.written)
        desk.informer.notify(saveFailedMessage(desk.storeFile));
    else if (!saved.synced)
        desk.informer.notify(saveNotSyncedMessage(desk.storeFile));
}
