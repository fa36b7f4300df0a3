#pragma once

#include <QByteArrayView>
#include <QDate>
#include <QTime>

// The date and the time of day that a molding-date text begins with: as the program writes it
// (2024年10月8日14时30分), and as a user types it by hand, with blanks in front,
// zero-padded numbers (2024年10月07日) or full-width digits, or in the typed forms of the
// lab's desktops (2024-10-8, 2024/10/8, 2024.10.8), each with an hour after it or without
// (16时, 16点30分, 16点半, 16:30). Whatever follows, a note, is passed over.
struct MoldingDay {
    // The year written in front of 年, one the clock can give (100 to 9999); 0 where none is.
    int year = 0;
    // The whole date, where a real calendar day follows that year; null otherwise
    // (2025年 alone, 2025年2月29日, 2025年13月1日, 2025年3月1 without 日).
    QDate day;
    // The molding hour, where one follows the whole date; null otherwise.
    QTime time;
};

MoldingDay readMoldingDay(QByteArrayView moldingDateText);
