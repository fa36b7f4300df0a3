#pragma once

#include <QByteArray>
#include <QByteArrayView>

// An age typed as a total of degree-days, for a group cured beside the structure (同条件养护): it
// is due when the daily mean temperatures, added up, reach that total. 600℃·d, 600℃d, 600°C·d,
// 600度日, with full-width digits or letters, blanks before the unit and a note after it.

// The largest total read: beyond it a text is not taken for one.
inline constexpr qint32 kLargestDegreeDayTotal = 99999;

// The total in ℃·d that the age text asks for; 0 where it is not a degree-day total, so that
// the text is an age in days.
qint32 degreeDayTotal(QByteArrayView ageText);
