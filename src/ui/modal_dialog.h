#pragma once

#include <QDialog>

// Runs the dialog modally and gives the focus back to the window that had it: a window
// manager need not hand it back when the dialog goes. Returns the dialog's result.
int execGivingFocusBack(QDialog& dialog);
