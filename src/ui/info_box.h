#pragma once

#include "interfaces/informer.h"

#include <QString>

// The desktop's information box: the given text and title, one OK button, modal to the
// whole program; returns when the user has closed it.
void showInfoBox(const QString& text, const QString& title);

// The same box for messages given before the main window exists.
class InfoBoxInformer : public Informer {
public:
    void showInfo(const QString& text, const QString& title) override { showInfoBox(text, title); }
};
