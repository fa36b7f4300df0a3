#pragma once

#include <QWidget>

// Asks the X11 window manager to show no task-bar entry for the window; Qt has no flag for
// it. Must run before the window is first shown: Qt keeps the state when it maps the
// window. Does nothing on other platforms, nor where the program was built without X11; on
// Windows a tool window has no task-bar entry of its own.
void keepOffTaskbar(QWidget& window);
