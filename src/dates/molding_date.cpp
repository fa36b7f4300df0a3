#include "dates/molding_date.h"

#include "dates/text_forms.h"

QByteArray moldingDateText(const DateTime& picked) {
    return yearMonthDayText(picked.year, picked.month, picked.day) +
           hourMinuteText(picked.hour, picked.minute);
}

void initMoldingDate(EntryFields& fields, const DateTime& pickerValue) {
    fields.setFieldText(Column::MoldingDate, dateText(pickerValue));
}

void onPickerDateChanged(EntryFields& fields, const DateTime& pickerValue) {
    fields.setFieldText(Column::MoldingDate, moldingDateText(pickerValue));
}
