#include "ui/modal_dialog.h"

#include <QApplication>
#include <QPointer>

int execGivingFocusBack(QDialog& dialog) {
    const QPointer<QWidget> active = QApplication::activeWindow();
    const int result = dialog.exec();
    if (active)
        active->activateWindow();
    return result;
}
