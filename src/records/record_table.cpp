#include "records/record_table.h"

#include "records/gbk_text.h"

#include <algorithm>

namespace {

const char16_t* const kColumnTitles[kColumnCount] = {u"试块编号", u"组数", u"部位",
                                                     u"成型日期", u"龄期", u"到期时间"};

// A view lays out all the text it is given, each time it paints: a cell of 20 MB (a paste
// gone wrong) took tens of seconds, and the whole window waited. It is given the cell's first
// characters, far more than a column shows, and the tooltip tells how long the cell is.
constexpr qsizetype kShownCharacters = 2000;

// How many of the cell's bytes its first `characters` characters take, as the store file's
// reader steps over them: a byte of 0x80 or above with the byte after it.
qsizetype bytesOfCharacters(QByteArrayView cell, qsizetype characters) {
    qsizetype at = 0;
    for (qsizetype count = 0; count < characters && at < cell.size(); ++count)
        at += static_cast<unsigned char>(cell[at]) >= 0x80 ? 2 : 1;
    return std::min(at, cell.size());
}

qsizetype characterCount(QByteArrayView cell) {
    qsizetype count = 0;
    for (qsizetype at = 0; at < cell.size(); ++count)
        at += static_cast<unsigned char>(cell[at]) >= 0x80 ? 2 : 1;
    return count;
}

QString shownText(QByteArrayView cell) {
    const qsizetype shown = bytesOfCharacters(cell, kShownCharacters);
    QString text = shownFromGbk(cell.first(shown));
    if (shown < cell.size())
        text += u'…';
    return text;
}

// Only for a cell that the list shows cut short.
QVariant lengthTip(QByteArrayView cell) {
    if (bytesOfCharacters(cell, kShownCharacters) == cell.size())
        return {};
    return QStringLiteral("这一格共 %1 个字符，列表只显示前 %2 个；登记表中保存着全部内容。")
        .arg(characterCount(cell))
        .arg(kShownCharacters);
}

} // namespace

StoreProblem RecordTable::appendRecord(const SpecimenRecord& record) {
    if (const StoreProblem problem = recordStoreProblem(record); problem != StoreProblem::None)
        return problem;
    appendRows(std::vector<SpecimenRecord>{record});
    return StoreProblem::None;
}

int RecordTable::appendRow() {
    const int row = rowCount();
    beginInsertRows({}, row, row);
    rows_.emplace_back();
    checked_.push_back(false);
    endInsertRows();
    return row;
}

void RecordTable::appendRows(const std::vector<SpecimenRecord>& records) {
    std::vector<RegisterLine> lines;
    lines.reserve(records.size());
    for (const SpecimenRecord& record : records)
        lines.emplace_back(record);
    appendRows(std::move(lines));
}

void RecordTable::appendRows(std::vector<RegisterLine> lines) {
    if (lines.empty())
        return;
    const int first = rowCount();
    beginInsertRows({}, first, first + static_cast<int>(lines.size()) - 1);
    if (rows_.empty())
        rows_ = std::move(lines);
    else
        rows_.insert(rows_.end(), std::make_move_iterator(lines.begin()),
                     std::make_move_iterator(lines.end()));
    checked_.resize(rows_.size(), false);
    endInsertRows();
}

void RecordTable::setCell(int row, Column column, QByteArrayView text) {
    if (!hasRow(row))
        return;
    rows_[row].setCell(column, text);
    const QModelIndex cell = index(row, columnIndex(column));
    emit dataChanged(cell, cell, {Qt::DisplayRole, Qt::EditRole, GbkRole});
}

QByteArray RecordTable::cellText(int row, Column column) const {
    return hasRow(row) ? rows_[row].cell(column).toByteArray() : QByteArray();
}

QByteArray RecordTable::storeText() const {
    // Sized in advance and filled by copying: appending piece by piece costs a large
    // register more than writing it to disk.
    qsizetype size = qsizetype(rows_.size()) * kLineEnd.size();
    for (const RegisterLine& row : rows_)
        size += row.line().size();
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (const RegisterLine& row : rows_) {
        const QByteArray& line = row.line();
        out = std::copy(line.begin(), line.end(), out);
        out = std::copy(kLineEnd.begin(), kLineEnd.end(), out);
    }
    return bytes;
}

void RecordTable::deleteRow(int row) {
    if (!hasRow(row))
        return;
    beginRemoveRows({}, row, row);
    rows_.erase(rows_.begin() + row);
    checked_.erase(checked_.begin() + row);
    endRemoveRows();
}

void RecordTable::deleteRows(const std::vector<bool>& doomed) {
    if (std::find(doomed.begin(), doomed.end(), true) == doomed.end())
        return;
    // One reset instead of a signal per removed row keeps large deletions linear.
    beginResetModel();
    const auto erased = [&doomed](auto& items) {
        std::size_t next = 0;
        std::erase_if(items, [&](const auto&) {
            const std::size_t at = next++;
            return at < doomed.size() && doomed[at];
        });
    };
    erased(rows_);
    erased(checked_);
    endResetModel();
}

void RecordTable::clearRows() {
    beginResetModel();
    rows_.clear();
    checked_.clear();
    endResetModel();
}

bool RecordTable::isChecked(int row) const {
    return hasRow(row) && checked_[row];
}

int RecordTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rowCount();
}

int RecordTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant RecordTable::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Column column = static_cast<Column>(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return shownText(rows_[index.row()].cell(column));
    case Qt::EditRole:
        return fromGbk(rows_[index.row()].cell(column));
    case Qt::ToolTipRole:
        return lengthTip(rows_[index.row()].cell(column));
    case GbkRole:
        return rows_[index.row()].cell(column).toByteArray();
    case Qt::CheckStateRole:
        if (column == Column::Number)
            return checked_[index.row()] ? Qt::Checked : Qt::Unchecked;
        return {};
    default:
        return {};
    }
}

bool RecordTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        index.column() != columnIndex(Column::Number))
        return false;
    if (role == Qt::CheckStateRole) {
        checked_[index.row()] = value.toInt() == Qt::Checked;
        emit dataChanged(index, index, {role});
        return true;
    }
    QByteArray text;
    if (role == Qt::EditRole && value.typeId() == QMetaType::QString)
        text = toGbk(value.toString());
    else if (role == GbkRole && value.typeId() == QMetaType::QByteArray)
        text = value.toByteArray();
    else
        return false;
    // An edit that leaves the text as it was changes nothing, even where the file held what
    // typing may not enter (a zero byte).
    if (text == rows_[index.row()].cell(Column::Number))
        return true;
    if (cellStoreProblem(Column::Number, text) != StoreProblem::None)
        return false;
    rows_[index.row()].setCell(Column::Number, text);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole, GbkRole});
    return true;
}

Qt::ItemFlags RecordTable::flags(const QModelIndex& index) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return Qt::NoItemFlags;
    const Qt::ItemFlags common = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == columnIndex(Column::Number))
        return common | Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    return common;
}

QVariant RecordTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= kColumnCount)
        return {};
    return QString::fromUtf16(kColumnTitles[section]);
}
