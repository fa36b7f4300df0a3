#include "ui/info_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

void showModal(QMessageBox& box, QWidget* focusAfter) {
    // Texts come from the register too; a specimen number must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // A window manager need not hand the focus back when the box goes, so the window that
    // had it before takes it back itself. Right after a dialog closed no window has it yet,
    // and the given window takes it.
    QPointer<QWidget> active = QApplication::activeWindow();
    if (!active)
        active = focusAfter;
    box.exec();
    if (active)
        active->activateWindow();
}

QString shownText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

} // namespace

void showInfoBox(const QString& text, const QString& title, QWidget* focusAfter) {
    QMessageBox box(QMessageBox::Information, title, shownText(text), QMessageBox::Ok);
    showModal(box, focusAfter);
}

bool askYesNoBox(const QString& text, const QString& title, QWidget* focusAfter) {
    QMessageBox box(QMessageBox::Question, title, shownText(text),
                    QMessageBox::Yes | QMessageBox::No);
    // The words of the question, whatever language Qt's own buttons would speak.
    box.button(QMessageBox::Yes)->setText(QString::fromUtf16(u"是"));
    box.button(QMessageBox::No)->setText(QString::fromUtf16(u"否"));
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    showModal(box, focusAfter);
    return box.clickedButton() == box.button(QMessageBox::Yes);
}
