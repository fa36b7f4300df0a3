#pragma once

#include "interfaces/column.h"

#include <QByteArray>

// The six single-line entry fields of the main window, one per column. Handlers read and
// write them only as whole GBK texts, so they run the same against the window or a test.
//
// Implemented by MainWindow (src/ui/main_window.h) and, in the tests, by FakeFields.
class EntryFields {
public:
    virtual ~EntryFields() = default;
    virtual QByteArray fieldText(Column field) const = 0;
    virtual void setFieldText(Column field, const QByteArray& text) = 0;
    // Says at the due-date field whether its date was counted from today because the
    // molding-date field begins with no date that could be read.
    virtual void markDueDateFromToday(bool fromToday) = 0;
};
