#pragma once

#include "dates/degree_day_count.h"
#include "dates/test_window.h"
#include "dates/working_hours.h"
#include "interfaces/clock.h"
#include "interfaces/lab_calendar.h"
#include "operations/degree_day_rows.h"
#include "operations/due_state.h"
#include "records/record_table.h"

#include <QIdentityProxyModel>

#include <optional>
#include <vector>

// The register as the views show it, with each row's due state read against the clock: the
// due-date column answers DueStateRole (the state of the due date, moved by the row's test
// window), TestWindowRole and, as its tooltip, the state and the window in words; the counts
// of 今日到期's tooltip, the printed sheet and the export read the same states and windows.
// A row is read once a day: what was read is kept until the table changes where a due state
// or a window comes from (rows, the molding date, the age, the due date), the day turns or the
// temperatures change. A same-condition row (an age in ℃·d) is read by its count of the
// temperatures (degree_day_state.h); its tooltip gives the count in words, and it has no window.
class DueStateModel : public QIdentityProxyModel {
    Q_OBJECT

public:
    enum Role {
        // A DueState, as an int: where the row stands now, its window counted.
        DueStateRole = RecordTable::GbkRole + 1,
        // The row's TestWindow.
        TestWindowRole,
        // A bool: a same-condition row whose sum stopped at a day without a mean, not due
        // until it is entered.
        AwaitingTemperatureRole,
        // A bool: the row's window opens within the next seven days, or is open, and has no
        // working hour in the lab's calendar: someone must come in on a rest day or after hours.
        RestDayAheadRole,
    };

    // How far ahead a window with no working hour is flagged: a week, so that the lab can
    // plan a tester.
    static constexpr int kRestDayAheadDays = 7;

    DueStateModel(RecordTable& table, const Clock& clock, QObject* parent = nullptr);

    // The lab's working days and hours, which the windows' working hours are read against;
    // every state is read again.
    void setLabCalendar(const LabCalendar& calendar);
    const LabCalendar& labCalendar() const { return calendar_; }

    const RecordTable& table() const { return table_; }
    // Today by the clock: the day that views read the states against.
    QDate today() const;
    // Now by the clock, for the windows.
    WallSeconds now() const;
    // The state of the row's due date, read against the day.
    DueReading reading(int row, const QDate& today) const;
    // The window that the row's state follows (see rowWindow).
    TestWindow window(int row, const QDate& today) const;
    // Where the row stands at the moment: its due date's state moved by its window.
    DueState state(int row, WallSeconds now) const;
    // The parts of the row's window in which the lab works; empty without a window.
    QList<WorkingSpan> workingHours(int row, const QDate& today) const;
    // See RestDayAheadRole.
    bool restDayAhead(int row, WallSeconds now) const;
    DueCounts counts(WallSeconds now) const;
    // The next moment after `now` at which a window opens or closes.
    std::optional<WallSeconds> nextWindowChange(WallSeconds now) const;
    // The count of a same-condition row; none for a row whose age is in days.
    std::optional<DegreeDayRow> degreeDay(int row, const QDate& today) const;
    // The daily means that same-condition rows are counted by: every state is read again.
    void setDailyMeans(DailyMeans means);
    // Tells the views that every due state may have changed, when the day has turned.
    void dayTurned();
    // Tells the views that the due states may have changed, when a window has opened or closed.
    void windowsMoved();

    QVariant data(const QModelIndex& index, int role) const override;

private:
    // Drops what was read; const, as what is kept is only a cache of the table.
    void forget() const;
    // Forgets what was read against another day.
    const DueStateReader& readerFor(const QDate& today) const;

    const RecordTable& table_;
    const Clock& clock_;
    LabCalendar calendar_;
    mutable std::optional<DueStateReader> reader_;
    struct RowReading {
        DueReading due;
        // Read when first asked for: most rows of a large register are due too far from
        // today for their windows to move their states.
        std::optional<TestWindow> window;
        std::optional<DegreeDayRow> degreeDay;
        bool awaitingTemperature = false;
        // Whether the window has no working hour, read with the window's first flag.
        std::optional<bool> noWorkingHour;
    };
    RowReading& rowReading(int row, const QDate& today) const;
    const TestWindow& windowOf(int row, RowReading& read) const;
    // The state of a row whose reading is kept.
    DueState stateOf(int row, RowReading& read, WallSeconds now) const;
    bool restDayAheadOf(int row, RowReading& read, WallSeconds now) const;
    void tellDueDatesChanged();

    mutable std::vector<std::optional<RowReading>> readings_;
    DailyMeans means_;
};

// A row's state in words for the exports, where the list's colours and marks do not go: its due
// state's words (due_state_words.h), or a same-condition row's sum so far (同条件 已累计 412.5℃·d);
// then 须在休息日试压 where, as the list flags it at the moment, its window has no working hour.
QByteArray rowStateWords(const DueStateModel& states, int row, const QDate& today, WallSeconds now);
