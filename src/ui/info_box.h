#pragma once

#include "interfaces/informer.h"

#include <QString>

class QWidget;

// The desktop's information box: the given text and title, one OK button, modal to the
// whole program; returns when the user has closed it. The window that was active gets the
// focus back, or focusAfter where none was.
void showInfoBox(const QString& text, const QString& title, QWidget* focusAfter = nullptr);

// The same box as a question with the buttons 是 and 否, 否 the default and what Esc or
// closing the box answers: whether the user chose 是.
bool askYesNoBox(const QString& text, const QString& title, QWidget* focusAfter = nullptr);

// The same boxes for messages given before the main window exists.
class InfoBoxInformer : public Informer {
public:
    void showInfo(const QString& text, const QString& title) override { showInfoBox(text, title); }
    bool askYesNo(const QString& text, const QString& title) override {
        return askYesNoBox(text, title);
    }
};
