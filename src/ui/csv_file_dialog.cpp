#include "ui/csv_file_dialog.h"

#include "ui/modal_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString askCsvFile(QWidget* parent, const QString& proposedName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, u"导出为 CSV"_s, folder, u"CSV 文件 (*.csv)"_s);
    // Qt's own dialog on every desktop: it proposes the name, adds the suffix and asks before
    // replacing a file the same way everywhere, and the session test drives the dialog that
    // users see.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(u"csv"_s);
    dialog.selectFile(QDir(folder).filePath(proposedName));
    if (execGivingFocusBack(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
