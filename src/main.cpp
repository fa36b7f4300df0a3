#include "dates/system_clock.h"
#include "records/record_store.h"
#include "records/register_lock.h"
#include "ui/info_box.h"
#include "ui/main_window.h"
#include "ui/session_end.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Every size of the icon that the build put into the resources.
    QIcon icon;
    for (const QFileInfo& picture :
         QDir(QStringLiteral(":/assets"), QStringLiteral("quorvel-*.png")).entryInfoList())
        icon.addFile(picture.filePath());
    QApplication::setWindowIcon(icon);

    // A second copy on the same register would save its table over the first's entries.
    InfoBoxInformer informer;
    const std::unique_ptr<QLockFile> lock = acquireRegisterLock(storePath(), informer);
    if (!lock)
        return 1;

    // A logout, a shutdown or kill ends the program as closing the window does.
    const SessionEnd sessionEnd(lock.get());
    const SystemClock clock;
    MainWindow window(storePath(), clock, lock.get());
    window.show();
    // Some window managers give a new tool window no focus of its own accord.
    window.activateWindow();
    return app.exec();
}
