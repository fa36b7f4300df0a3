#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>

enum class DueMark { None, Triangle, Dot, Ring, Question, Diamond };

// The mark drawn in front of a due date, sized to the text of the list's font: its square is
// two fifths of a line, with a pixel of air on either side.
QPixmap dueMarkPixmap(DueMark mark, const QColor& colour, const QFont& font);
