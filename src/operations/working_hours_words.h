#pragma once

#include "dates/working_hours.h"

#include <QByteArray>
#include <QDate>

// What the due-date tooltip says of a window's working hours: when the group can be tested
// (可在 12月18日 星期五 13:00 至 18:00 试压, several parts joined by 、; the year written where
// it is not today's), or that it cannot within the lab's time
// (时间窗全在休息或下班时间：须安排休息日试压).
QByteArray workingHoursWords(const QList<WorkingSpan>& spans, const QDate& today);
