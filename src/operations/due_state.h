#pragma once

#include <QByteArray>
#include <QDate>

// Where a specimen stands against today: its test is overdue, due today, due within the next
// three days, due later, or its due-date cell names no date that 今日到期 could ever find.
enum class DueState { Overdue, Today, Soon, Later, NeverFound };

struct DueReading {
    DueState state = DueState::NeverFound;
    // The date read from the cell: today for Today, null for NeverFound.
    QDate date;
};

// Today is exactly when isDueToday holds. Otherwise the first date in the due-date cell that
// the due-today rule could find on some day decides. A year written in front of it is its
// year; a date without one lies on or after the molding date, where the molding-date cell
// begins with a year, since the program writes a due date without its year only within the
// year of entry; failing that, it is the one of that month and day nearest to today.
DueReading readDueState(QByteArrayView dueDateCell, QByteArrayView moldingDateCell,
                        const QDate& today);

// readDueState against one day for many rows: the day is taken apart into its year, month and
// day once, as QDate works them out afresh at every call, which was most of what reading a
// large register cost.
class DueStateReader {
public:
    explicit DueStateReader(const QDate& today);

    const QDate& today() const { return today_; }
    DueReading read(QByteArrayView dueDateCell, QByteArrayView moldingDateCell) const;

private:
    QDate dateWithoutYear(int month, int day, QByteArrayView moldingDateCell) const;

    QDate today_;
    int year_;
    int month_;
    int day_;
};

// The state in words, with the date read: 已逾期 3 天（2026年1月11日）, 今天到期,
// 2 天后到期（1月16日 星期五）, 今日到期无法找到这个日期.
QByteArray dueStateTip(const DueReading& reading, const QDate& today);

struct DueCounts {
    int today = 0;
    int overdue = 0;
    int soon = 0;
    // Rows due today by their due date whose test window has closed, and open windows that
    // close within the next two hours.
    int windowsClosed = 0;
    int closingSoon = 0;
    // Rows whose window, within the next seven days, has no working hour.
    int restDaysAhead = 0;
};

// 今天到期 N 个，已逾期 M 个，三天内到期 K 个, and under it
// 今天的试验时间窗已过 X 个，两小时内关闭 Y 个, and under that 未来 7 天须在休息或下班时间试压 Z
// 个.
QByteArray dueCountsTip(const DueCounts& counts);
