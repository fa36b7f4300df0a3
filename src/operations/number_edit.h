#pragma once

#include "records/register_desk.h"

#include <QByteArray>

// A confirmed in-place edit of a row's specimen number. A text that the store file could not
// carry back unchanged is refused with the message 录入 gives; a text that changes the number
// is saved at once, as 录入 saves, so that closing the window cannot lose it. The same text
// again changes and saves nothing.
void editSpecimenNumber(RegisterDesk& desk, int row, const QByteArray& text);
