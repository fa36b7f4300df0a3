#pragma once

#include "interfaces/informer.h"
#include "operations/press_sheet.h"

#include <QString>

class QPrinter;
class QWidget;

// Today's press sheet on paper: A4 across, the title on the first page, each section's rows in a
// table with blank columns for the tester to write in, the column titles again at the top of
// every page and 第 N 页 共 M 页 at its foot. Cells are printed whole, wrapped over as many
// lines as they take; a row taller than a page goes on over the next.

// A4, landscape, with the sheet's margins.
void setUpSheetPrinter(QPrinter& printer);

// Lays the sheet out on the printer's pages, whatever their size, and prints them.
void printPressSheet(const PressSheet& sheet, QPrinter& printer);

// Prints the sheet, unless the printer writes to a file that is one of the program's own beside
// the store file (records/program_files.h): then nothing is written and the user is told,
// the file named. True when the sheet was printed.
bool printPressSheetSparingProgramFiles(const PressSheet& sheet, QPrinter& printer,
                                        const QString& storeFile, Informer& informer);

// Qt's print preview of the sheet, from which the user prints it or saves it as a PDF, never
// over one of the program's own files. Returns when the user has closed it.
void previewPressSheet(const PressSheet& sheet, const QString& storeFile, Informer& informer,
                       QWidget* parent);
