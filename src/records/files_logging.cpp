#include "records/files_logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

Q_LOGGING_CATEGORY(lcFiles, "quorvel.files", QtInfoMsg)

void removeOrLog(const QString& path) {
    QFile file(path);
    if (file.remove())
        return;
    const QFileInfo left(path);
    if (left.exists() || left.isSymLink())
        qCWarning(lcFiles).noquote()
            << "Not removed:" << QDir::toNativeSeparators(path) << "-" << file.errorString();
}
