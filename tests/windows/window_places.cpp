// Writes where the main window puts itself and its named controls, for the window session
// under Wine, which clicks them: one line each, "NAME X Y WIDTH HEIGHT" in the client area,
// the window first as "window". The window lays them out in fixed pixels, the same on both
// systems, so they are read here off the window itself.
#include "fakes.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The window writes its list background beside the register.
    const QTemporaryDir folder;
    const FixedClock clock(DateTime{2026, 3, 2, 9, 0, 0});
    const MainWindow window(folder.filePath(QStringLiteral("lq.vx")), clock, nullptr);
    std::printf("window 0 0 %d %d\n", window.width(), window.height());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        const QPoint corner = control->mapTo(&window, QPoint(0, 0));
        std::printf("%s %d %d %d %d\n", qPrintable(name), corner.x(), corner.y(), control->width(),
                    control->height());
    }
    return 0;
}
