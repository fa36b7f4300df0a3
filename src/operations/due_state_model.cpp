#include "operations/due_state_model.h"

#include "operations/degree_day_state.h"
#include "operations/due_state_words.h"
#include "operations/window_state.h"
#include "operations/working_hours_words.h"
#include "records/gbk_text.h"

#include <cstdlib>

namespace {

constexpr int kDueDateColumn = columnIndex(Column::DueDate);
constexpr int kMoldingDateColumn = columnIndex(Column::MoldingDate);

constexpr WallSeconds kClosingSoon = 2 * 60 * 60;

// No window reaches further than two days from its due date: a row due further from today
// keeps the state of its due date, whatever its window.
bool windowCanMoveTheState(const DueReading& due, const QDate& today) {
    return due.state != DueState::NeverFound && std::abs(today.daysTo(due.date)) <= 2;
}

// A row due further ahead than the flag's week and the widest tolerance cannot be flagged.
bool windowCanBeFlagged(const DueReading& due, const QDate& today) {
    if (due.state == DueState::NeverFound)
        return false;
    const qint64 days = today.daysTo(due.date);
    return days >= -2 && days <= DueStateModel::kRestDayAheadDays + 2;
}

} // namespace

DueStateModel::DueStateModel(RecordTable& table, const Clock& clock, QObject* parent)
    : QIdentityProxyModel(parent), table_(table), clock_(clock) {
    // Connected before the table becomes the source, so that the readings are forgotten before
    // the views hear of a change and ask again.
    connect(&table, &QAbstractItemModel::rowsInserted, this, &DueStateModel::forget);
    connect(&table, &QAbstractItemModel::rowsRemoved, this, &DueStateModel::forget);
    connect(&table, &QAbstractItemModel::rowsMoved, this, &DueStateModel::forget);
    connect(&table, &QAbstractItemModel::modelReset, this, &DueStateModel::forget);
    connect(&table, &QAbstractItemModel::layoutChanged, this, &DueStateModel::forget);
    connect(&table, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                if (bottomRight.column() < kMoldingDateColumn || topLeft.column() > kDueDateColumn)
                    return;
                forget();
                // A new molding date or age can move the due date's year and the window: the
                // views learn that the due-date cells of those rows changed too.
                if (bottomRight.column() < kDueDateColumn)
                    emit dataChanged(index(topLeft.row(), kDueDateColumn),
                                     index(bottomRight.row(), kDueDateColumn),
                                     {DueStateRole, TestWindowRole});
            });
    setSourceModel(&table);
}

QDate DueStateModel::today() const {
    return clock_.currentDateTime().date();
}

WallSeconds DueStateModel::now() const {
    return wallSeconds(clock_.currentDateTime());
}

const DueStateReader& DueStateModel::readerFor(const QDate& today) const {
    if (!reader_ || reader_->today() != today) {
        forget();
        reader_.emplace(today);
    }
    return *reader_;
}

DueStateModel::RowReading& DueStateModel::rowReading(int row, const QDate& today) const {
    const DueStateReader& reader = readerFor(today);
    readings_.resize(table_.rowCount());
    std::optional<RowReading>& kept = readings_[row];
    if (!kept) {
        const RegisterLine line = table_.row(row);
        kept = RowReading{
            .due = reader.read(line.cell(Column::DueDate), line.cell(Column::MoldingDate)),
            .window = std::nullopt,
            .degreeDay = degreeDayRow(line, means_, today),
            .awaitingTemperature = false,
            .noWorkingHour = std::nullopt};
        if (kept->degreeDay) {
            const DegreeDayDue due =
                degreeDayDue(*kept->degreeDay, line.cell(Column::DueDate), kept->due, today);
            kept->due = due.reading;
            kept->awaitingTemperature = due.awaitingTemperature;
        }
    }
    return *kept;
}

const TestWindow& DueStateModel::windowOf(int row, RowReading& read) const {
    if (!read.window) {
        const RegisterLine line = table_.row(row);
        read.window = rowWindow(line.cell(Column::MoldingDate), line.cell(Column::Age), read.due);
    }
    return *read.window;
}

DueState DueStateModel::stateOf(int row, RowReading& read, WallSeconds now) const {
    if (!windowCanMoveTheState(read.due, wallDate(now)))
        return read.due.state;
    return followWindow(read.due, windowOf(row, read), now);
}

bool DueStateModel::restDayAheadOf(int row, RowReading& read, WallSeconds now) const {
    const QDate today = wallDate(now);
    if (!windowCanBeFlagged(read.due, today))
        return false;
    const TestWindow& window = windowOf(row, read);
    if (!window.exists() || window.standAt(now) == TestWindow::Stand::Closed ||
        today.daysTo(wallDate(window.startSeconds())) > kRestDayAheadDays)
        return false;
    if (!read.noWorkingHour)
        read.noWorkingHour =
            !hasWorkingHourWithin(window.startSeconds(), window.endSeconds(), calendar_);
    return *read.noWorkingHour;
}

void DueStateModel::setLabCalendar(const LabCalendar& calendar) {
    calendar_ = calendar;
    forget();
    tellDueDatesChanged();
}

DueReading DueStateModel::reading(int row, const QDate& today) const {
    if (row < 0 || row >= table_.rowCount())
        return {};
    return rowReading(row, today).due;
}

TestWindow DueStateModel::window(int row, const QDate& today) const {
    if (row < 0 || row >= table_.rowCount())
        return TestWindow::absent(TestWindow::Missing::MoldingDate);
    return windowOf(row, rowReading(row, today));
}

DueState DueStateModel::state(int row, WallSeconds now) const {
    if (row < 0 || row >= table_.rowCount())
        return DueState::NeverFound;
    return stateOf(row, rowReading(row, wallDate(now)), now);
}

QList<WorkingSpan> DueStateModel::workingHours(int row, const QDate& today) const {
    const TestWindow found = window(row, today);
    if (!found.exists())
        return {};
    return workingHoursWithin(found.start(), found.end(), calendar_);
}

bool DueStateModel::restDayAhead(int row, WallSeconds now) const {
    if (row < 0 || row >= table_.rowCount())
        return false;
    return restDayAheadOf(row, rowReading(row, wallDate(now)), now);
}

DueCounts DueStateModel::counts(WallSeconds now) const {
    const QDate today = wallDate(now);
    DueCounts counts;
    for (int row = 0; row < table_.rowCount(); ++row) {
        RowReading& read = rowReading(row, today);
        switch (stateOf(row, read, now)) {
        case DueState::Today:
            ++counts.today;
            break;
        case DueState::Overdue:
            ++counts.overdue;
            break;
        case DueState::Soon:
            ++counts.soon;
            break;
        case DueState::Later:
        case DueState::NeverFound:
            break;
        }
        if (restDayAheadOf(row, read, now))
            ++counts.restDaysAhead;
        if (!windowCanMoveTheState(read.due, today) || !windowOf(row, read).exists())
            continue;
        const TestWindow& window = *read.window;
        const TestWindow::Stand stand = window.standAt(now);
        if (stand == TestWindow::Stand::Closed && read.due.state == DueState::Today)
            ++counts.windowsClosed;
        else if (stand == TestWindow::Stand::Open && window.endSeconds() - now < kClosingSoon)
            ++counts.closingSoon;
    }
    return counts;
}

std::optional<WallSeconds> DueStateModel::nextWindowChange(WallSeconds now) const {
    const QDate today = wallDate(now);
    std::optional<WallSeconds> next;
    for (int row = 0; row < table_.rowCount(); ++row) {
        RowReading& read = rowReading(row, today);
        if (!windowCanMoveTheState(read.due, today))
            continue;
        const std::optional<WallSeconds> change = windowOf(row, read).nextChangeAfter(now);
        if (change && (!next || *change < *next))
            next = change;
    }
    return next;
}

std::optional<DegreeDayRow> DueStateModel::degreeDay(int row, const QDate& today) const {
    if (row < 0 || row >= table_.rowCount())
        return std::nullopt;
    return rowReading(row, today).degreeDay;
}

void DueStateModel::setDailyMeans(DailyMeans means) {
    means_ = std::move(means);
    forget();
    tellDueDatesChanged();
}

void DueStateModel::dayTurned() {
    forget();
    tellDueDatesChanged();
}

void DueStateModel::windowsMoved() {
    tellDueDatesChanged();
}

void DueStateModel::tellDueDatesChanged() {
    if (rowCount() > 0)
        emit dataChanged(index(0, kDueDateColumn), index(rowCount() - 1, kDueDateColumn));
}

void DueStateModel::forget() const {
    readings_.clear();
}

QVariant DueStateModel::data(const QModelIndex& index, int role) const {
    if (index.column() == kDueDateColumn && checkIndex(index, CheckIndexOption::IndexIsValid)) {
        if (role == DueStateRole)
            return static_cast<int>(state(index.row(), now()));
        if (role == TestWindowRole)
            return QVariant::fromValue(window(index.row(), today()));
        if (role == AwaitingTemperatureRole)
            return rowReading(index.row(), today()).awaitingTemperature;
        if (role == RestDayAheadRole)
            return restDayAhead(index.row(), now());
        if (role == Qt::ToolTipRole) {
            const WallSeconds moment = now();
            const QDate day = wallDate(moment);
            RowReading& read = rowReading(index.row(), day);
            if (read.awaitingTemperature)
                return degreeDayTip(*read.degreeDay, day);
            if (read.degreeDay)
                return fromGbk(dueStateTip(read.due, day)) + u'\n' +
                       degreeDayTip(*read.degreeDay, day);
            const TestWindow& window = windowOf(index.row(), read);
            QByteArray tip = dueStateTip(read.due, day) + '\n' + testWindowTip(window, moment);
            // A window that has closed can no longer be planned for.
            if (window.exists() && window.standAt(moment) != TestWindow::Stand::Closed)
                tip += '\n' + workingHoursWords(
                                  workingHoursWithin(window.start(), window.end(), calendar_), day);
            return fromGbk(tip);
        }
    }
    return QIdentityProxyModel::data(index, role);
}

QByteArray rowStateWords(const DueStateModel& states, int row, const QDate& today,
                         WallSeconds now) {
    const std::optional<DegreeDayRow> degreeDay = states.degreeDay(row, today);
    QByteArray words = degreeDay ? toGbk(u"同条件 已累计 ") +
                                       tenthsText(degreeDay->count.sumTenths) + toGbk(u"℃·d")
                                 : dueStateWords(states.reading(row, today), today);
    if (states.restDayAhead(row, now))
        words += ' ' + toGbk(u"须在休息日试压");
    return words;
}
