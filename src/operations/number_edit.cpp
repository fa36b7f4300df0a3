#include "operations/number_edit.h"

#include "operations/save_change.h"
#include "records/record_table.h"
#include "records/store_messages.h"

void editSpecimenNumber(RegisterDesk& desk, int row, const QByteArray& text) {
    if (row < 0 || row >= desk.table.rowCount() || desk.table.cellText(row, Column::Number) == text)
        return;
    // The table keeps the store's rule; here it is only put in words.
    if (!desk.table.setData(desk.table.index(row, columnIndex(Column::Number)), text,
                            RecordTable::GbkRole)) {
        desk.informer.notify(storeProblemMessage(cellStoreProblem(Column::Number, text)));
        return;
    }
    saveChange(desk);
}
