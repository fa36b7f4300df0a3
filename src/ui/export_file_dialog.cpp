#include "ui/export_file_dialog.h"

#include "ui/modal_dialog.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

QString askExportFile(QWidget* parent, const ExportFileKind& kind, const QString& proposedName) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QDir(folder).exists())
        folder = QDir::homePath();
    QFileDialog dialog(parent, QString::fromUtf16(kind.title), folder,
                       QString::fromUtf16(kind.filter));
    // Qt's own dialog on every desktop: it proposes the name, adds the suffix and asks before
    // replacing a file the same way everywhere, and the session test drives the dialog that
    // users see.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QString::fromUtf16(kind.suffix));
    dialog.selectFile(QDir(folder).filePath(proposedName));
    if (execGivingFocusBack(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
