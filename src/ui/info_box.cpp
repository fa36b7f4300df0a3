#include "ui/info_box.h"

#include <QApplication>
#include <QMessageBox>

void showInfoBox(const QString& text, const QString& title) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Information, title, shown, QMessageBox::Ok);
    // Texts come from the register too; a specimen number must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // A window manager need not hand the focus back when the box goes, so the window that
    // had it before takes it back itself.
    QWidget* active = QApplication::activeWindow();
    box.exec();
    if (active)
        active->activateWindow();
}
