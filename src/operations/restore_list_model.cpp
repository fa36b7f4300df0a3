#include "operations/restore_list_model.h"

#include "records/gbk_text.h"
#include "records/record_table.h"

namespace {

// The internal id of a heading; a row's is its group plus one.
constexpr quintptr kHeadingId = 0;

} // namespace

RestoreListModel::RestoreListModel(const RegisterDesk& desk, QObject* parent)
    : QAbstractItemModel(parent), deleted_(readDeletedRows(desk)),
      allowance_(deleted_.reading.content, desk.table) {
    const RecordTable& table = desk.table;
    const DeletionLogContent& log = this->log();
    for (int row = 0; row < table.rowCount(); ++row)
        numbersTaken_.insert(table.cellText(row, Column::Number));
    for (int entry = static_cast<int>(log.entries.size()) - 1; entry >= 0; --entry) {
        if (!log.entries[entry].restore)
            groups_.push_back(entry);
    }
    ticked_.resize(groups_.size());
    for (int group = 0; group < static_cast<int>(groups_.size()); ++group) {
        const std::vector<RegisterLine>& rows = log.entries[groups_[group]].rows;
        ticked_[group].resize(rows.size(), false);
        for (int row = 0; row < static_cast<int>(rows.size()); ++row)
            copies_[rows[row].line()].append({group, row});
    }
    for (int column = 0; column < kColumnCount; ++column)
        titles_.append(table.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    titles_.append(QString());

    // Undoing the last deletion takes no more than the default button.
    if (!groups_.empty()) {
        for (int row = 0; row < static_cast<int>(ticked_[0].size()); ++row) {
            if (standing({0, row}) == Standing::Free)
                setTicked({0, row}, true);
        }
    }
}

std::vector<LoggedRow> RestoreListModel::tickedRows() const {
    std::vector<LoggedRow> rows;
    // Oldest deletion first, as the log holds them.
    for (int group = static_cast<int>(groups_.size()) - 1; group >= 0; --group) {
        for (int row = 0; row < static_cast<int>(ticked_[group].size()); ++row) {
            if (ticked_[group][row])
                rows.push_back({groups_[group], row});
        }
    }
    return rows;
}

void RestoreListModel::restoreTicked(RegisterDesk& desk) const {
    restoreDeletedRows(desk, log(), tickedRows());
}

RestoreListModel::Place RestoreListModel::placeOf(const QModelIndex& index) const {
    if (index.internalId() == kHeadingId)
        return {index.row(), -1};
    return {static_cast<int>(index.internalId() - 1), index.row()};
}

const RegisterLine& RestoreListModel::line(const Place& place) const {
    return log().entries[groups_[place.group]].rows[place.row];
}

RestoreListModel::Standing RestoreListModel::standing(const Place& place) const {
    const RegisterLine& row = line(place);
    const int spare = allowance_.spare(row);
    if (spare == 0)
        return Standing::InRegister;
    if (!ticked_[place.group][place.row] && tickedPerLine_.value(row.line()) >= spare)
        return Standing::SameLineTicked;
    return Standing::Free;
}

void RestoreListModel::setTicked(const Place& place, bool ticked) {
    if (ticked_[place.group][place.row] == ticked)
        return;
    ticked_[place.group][place.row] = ticked;
    const int step = ticked ? 1 : -1;
    const QByteArray& key = line(place).line();
    tickedPerLine_[key] += step;
    tickedTotal_ += step;
    // The other rows of the line may have become free, or taken.
    for (const Place& copy : copies_.value(key)) {
        const QModelIndex parent = index(copy.group, 0);
        emit dataChanged(index(copy.row, 0, parent), index(copy.row, kNoteColumn, parent));
    }
}

QModelIndex RestoreListModel::index(int row, int column, const QModelIndex& parent) const {
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, kHeadingId);
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex RestoreListModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kHeadingId)
        return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, kHeadingId);
}

int RestoreListModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(groups_.size());
    if (parent.internalId() != kHeadingId || parent.column() != 0)
        return 0;
    return static_cast<int>(log().entries[groups_[parent.row()]].rows.size());
}

int RestoreListModel::columnCount(const QModelIndex&) const {
    return kNoteColumn + 1;
}

QString RestoreListModel::note(const Place& place) const {
    switch (standing(place)) {
    case Standing::InRegister:
        return QString::fromUtf16(u"已在登记表中");
    case Standing::SameLineTicked:
        return QString::fromUtf16(u"已勾选相同的一行");
    case Standing::Free:
        break;
    }
    // It may come back all the same: its line differs, and the user renumbers one of them.
    const QByteArrayView number = line(place).cell(Column::Number);
    if (!number.isEmpty() && numbersTaken_.contains(number.toByteArray()))
        return QString::fromUtf16(u"编号已被占用");
    return {};
}

QVariant RestoreListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Place place = placeOf(index);
    if (place.row < 0) {
        if (index.column() != 0 || role != Qt::DisplayRole)
            return {};
        return fromGbk(log().entries[groups_[place.group]].heading);
    }
    if (index.column() == kNoteColumn)
        return role == Qt::DisplayRole ? QVariant(note(place)) : QVariant();
    switch (role) {
    case Qt::DisplayRole:
        return shownFromGbk(line(place).cell(static_cast<Column>(index.column())));
    case Qt::CheckStateRole:
        if (index.column() == 0)
            return ticked_[place.group][place.row] ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool RestoreListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !checkIndex(index, CheckIndexOption::IndexIsValid) ||
        index.column() != 0)
        return false;
    const Place place = placeOf(index);
    if (place.row < 0 || standing(place) != Standing::Free)
        return false;
    setTicked(place, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags RestoreListModel::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Place place = placeOf(index);
    if (place.row < 0)
        return Qt::ItemIsEnabled;
    if (standing(place) != Standing::Free)
        return Qt::ItemNeverHasChildren;
    const Qt::ItemFlags common =
        Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    return index.column() == 0 ? common | Qt::ItemIsUserCheckable : common;
}

QVariant RestoreListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= titles_.size())
        return {};
    return titles_[section];
}
