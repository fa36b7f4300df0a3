#include "ui/list_background.h"

#include "records/files_logging.h"
#include "records/program_files.h"

#include <QDir>
#include <QFile>
#include <QPalette>
#include <QPixmap>

void applyListBackground(QAbstractItemView& list, const QString& directory) {
    const QString path = directory + QDir::separator() + kListPictureName;
    QFile picture(QStringLiteral(":/assets/list-background.bmp"));
    QFile file(path);
    // A folder that takes no new file, or another user's 1.bmp: the list shows what it finds.
    if (!picture.open(QIODevice::ReadOnly) ||
        !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(picture.readAll()) != picture.size() || !file.flush())
        qCInfo(lcFiles).noquote() << "List background not written:"
                                  << QDir::toNativeSeparators(path) << "-" << file.errorString();
    file.close();

    // The cells paint no background of their own, so the picture shows through them. Only
    // the viewport takes it: the check boxes draw their face in the list's own base colour.
    const QPixmap tile(path);
    if (tile.isNull())
        return;
    QWidget& area = *list.viewport();
    QPalette palette = area.palette();
    palette.setBrush(QPalette::Base, QBrush(tile));
    area.setPalette(palette);
}
