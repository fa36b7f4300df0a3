#include "ui/window_keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include <algorithm>

namespace {

bool isInsideSpinBox(QWidget* widget) {
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<QAbstractSpinBox*>(widget))
            return true;
    }
    return false;
}

// As Qt asks for a context menu from the menu key: of the focused control, at its text cursor
// or at what the control gives in its place.
void requestContextMenu(QWidget& focused) {
    const QPoint at = focused.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focused.mapToGlobal(at));
    QApplication::sendEvent(&focused, &request);
}

} // namespace

WindowKeys::WindowKeys(QWidget& window, std::vector<QWidget*> tabRing)
    : QObject(&window), window_(window), tabRing_(std::move(tabRing)) {
    // Filtering at the application sees a key before the focused control or its own filters.
    qApp->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != &window_)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
    switch (key->key()) {
    case Qt::Key_Escape:
        window_.close();
        return true;
    case Qt::Key_Tab:
        if (!plain)
            return false;
        moveFocus(+1);
        return true;
    case Qt::Key_Backtab:
        if (!plain)
            return false;
        moveFocus(-1);
        return true;
    case Qt::Key_F10:
        // The desktop's other key for a context menu. Qt makes it one itself on Windows, where
        // no key press reaches the program, but not on X11.
        if (key->modifiers() != Qt::ShiftModifier)
            return false;
        requestContextMenu(*target);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The date picker reports Enter as a change of its value even when nothing changed,
        // which would overwrite a molding date typed by hand. Enter means nothing here.
        return isInsideSpinBox(target);
    default:
        return false;
    }
}

void WindowKeys::moveFocus(int step) const {
    const QWidget* focus = QApplication::focusWidget();
    const auto member = std::find_if(tabRing_.begin(), tabRing_.end(), [&](const QWidget* stop) {
        return stop == focus || stop->isAncestorOf(focus);
    });
    const int size = static_cast<int>(tabRing_.size());
    // From outside the ring (the list, its editor) the ring is entered at its start or end.
    const int from = member != tabRing_.end() ? static_cast<int>(member - tabRing_.begin())
                                              : (step > 0 ? size - 1 : 0);
    tabRing_[(from + step + size) % size]->setFocus(step > 0 ? Qt::TabFocusReason
                                                             : Qt::BacktabFocusReason);
}
