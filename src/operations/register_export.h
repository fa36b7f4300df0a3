#pragma once

#include "operations/due_state_model.h"
#include "operations/register_workbook.h"
#include "records/register_desk.h"

#include <QDate>
#include <QString>

// The names the exports propose: 试块登记表-20260302.csv and 试块登记表-20260302.xlsx on
// 2 March 2026.
QString csvExportName(const QDate& today);
QString workbookExportName(const QDate& today);

// 导出为 CSV: writes the register as CSV, its due states as of today, to the file, whole or
// not at all: a write that fails leaves the file as it was and tells the user, naming it.
// Refuses, naming it, a file of the program's own (the register, its log, records/program_files.h).
// True when the file holds the export.
bool exportRegisterAsCsv(RegisterDesk& desk, const DueStateModel& states, const QString& file,
                         const QDate& today);

// 导出为 Excel: the same for the register as an Excel workbook (register_workbook.h), with the
// rows of the deletion log beside the store file on its second sheet, and each row's test
// window as the due states read it.
bool exportRegisterAsWorkbook(RegisterDesk& desk, const DueStateModel& states, const QString& file,
                              const QDate& today);
