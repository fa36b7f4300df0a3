#include "operations/due_state_model.h"

#include "records/gbk_text.h"

namespace {

constexpr int kDueDateColumn = columnIndex(Column::DueDate);
constexpr int kMoldingDateColumn = columnIndex(Column::MoldingDate);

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
                // A new molding date can move the due date's year: the views learn that the
                // due-date cells of those rows changed too.
                if (bottomRight.column() < kDueDateColumn)
                    emit dataChanged(index(topLeft.row(), kDueDateColumn),
                                     index(bottomRight.row(), kDueDateColumn), {DueStateRole});
            });
    setSourceModel(&table);
}

QDate DueStateModel::today() const {
    return clock_.currentDateTime().date();
}

const DueStateReader& DueStateModel::readerFor(const QDate& today) const {
    if (!reader_ || reader_->today() != today) {
        forget();
        reader_.emplace(today);
    }
    return *reader_;
}

DueReading DueStateModel::reading(int row, const QDate& today) const {
    const DueStateReader& reader = readerFor(today);
    if (row < 0 || row >= table_.rowCount())
        return {};
    readings_.resize(table_.rowCount());
    std::optional<DueReading>& kept = readings_[row];
    if (!kept) {
        const RegisterLine line = table_.row(row);
        kept = reader.read(line.cell(Column::DueDate), line.cell(Column::MoldingDate));
    }
    return *kept;
}

DueCounts DueStateModel::counts(const QDate& today) const {
    readerFor(today);
    if (counts_)
        return *counts_;
    DueCounts counts;
    for (int row = 0; row < table_.rowCount(); ++row) {
        switch (reading(row, today).state) {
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
    }
    counts_ = counts;
    return counts;
}

void DueStateModel::dayTurned() {
    forget();
    if (rowCount() > 0)
        emit dataChanged(index(0, kDueDateColumn), index(rowCount() - 1, kDueDateColumn));
}

void DueStateModel::forget() const {
    readings_.clear();
    counts_.reset();
}

QVariant DueStateModel::data(const QModelIndex& index, int role) const {
    if (index.column() == kDueDateColumn && checkIndex(index, CheckIndexOption::IndexIsValid)) {
        if (role == DueStateRole)
            return static_cast<int>(reading(index.row(), today()).state);
        if (role == Qt::ToolTipRole) {
            const QDate day = today();
            return fromGbk(dueStateTip(reading(index.row(), day), day));
        }
    }
    return QIdentityProxyModel::data(index, role);
}
