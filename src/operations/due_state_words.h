#pragma once

#include "operations/due_state.h"

#include <QByteArray>
#include <QDate>

// The due state in a few words, for paper and spreadsheets, where the list's colours and
// marks do not go: 已逾期 3 天, 今天到期, 2 天后到期, 以后, 无法找到.
QByteArray dueStateWords(const DueReading& reading, const QDate& today);
