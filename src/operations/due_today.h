#pragma once

#include "records/register_desk.h"

#include <QByteArray>
#include <QDate>

// A due-date cell names today when it holds today's month-day text at a character start,
// with no digit in front of it (leading zeros aside), and with no other year written in
// digits before it. Today's texts are built once, for as many cells as a pass looks at.
class DueTodayRule {
public:
    explicit DueTodayRule(const QDate& today);
    bool holdsFor(QByteArrayView dueDateCell) const;

private:
    QByteArray monthDay_;
    QByteArray year_;
};

bool isDueToday(QByteArrayView dueDateCell, const QDate& today);
bool isDueToday(const RecordTable& table, int row, const DueTodayRule& rule);

// 今日到期: lists the numbers of the rows due today, one per line.
void reportDueToday(RegisterDesk& desk);
