#pragma once

#include <QString>

class QWidget;

// What an export writes: the dialog's title, its filter of file names, the suffix it adds.
struct ExportFileKind {
    const char16_t* title;
    const char16_t* filter;
    const char16_t* suffix;
};
inline constexpr ExportFileKind kCsvFile{u"导出为 CSV", u"CSV 文件 (*.csv)", u"csv"};
inline constexpr ExportFileKind kWorkbookFile{u"导出为 Excel", u"Excel 工作簿 (*.xlsx)", u"xlsx"};

// Asks where an export goes, proposing the name in the user's documents folder (the home
// folder where there is none). The file chosen, or an empty text when the user cancelled.
QString askExportFile(QWidget* parent, const ExportFileKind& kind, const QString& proposedName);
