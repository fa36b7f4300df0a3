#include "ui/temperature_days_model.h"

#include "records/gbk_text.h"

#include <QBrush>
#include <QColor>

using namespace Qt::StringLiterals;

namespace {

QString temperatureWords(qint32 tenths) {
    return QString::fromLatin1(temperatureText(tenths));
}

QString dayWords(const QDate& day) {
    return u"%1年%2月%3日"_s.arg(day.year()).arg(day.month()).arg(day.day());
}

} // namespace

TemperatureDaysModel::TemperatureDaysModel(RegisterDesk& desk, TemperatureBook& book,
                                           QObject* parent)
    : QAbstractTableModel(parent), desk_(desk), book_(book),
      today_(desk.clock.currentDateTime().date()) {
    readDays();
}

void TemperatureDaysModel::readDays() {
    days_ = degreeDayForms(desk_.table, book_.record, today_).days;
    if (days_.empty()) {
        TemperatureFormDay today{today_, std::nullopt, std::nullopt, 0, {}};
        if (const std::optional<TemperatureDay> recorded = book_.record.day(today_)) {
            today.readings = recorded->readings;
            today.meanTenths = recorded->meanTenths;
            today.runningSumTenths = std::max(recorded->meanTenths, 0);
        }
        days_.push_back(today);
    }
}

int TemperatureDaysModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(days_.size());
}

int TemperatureDaysModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

TemperatureDaysModel::TypedReadings
TemperatureDaysModel::readingsOf(const TemperatureFormDay& day) const {
    if (const auto typed = typed_.find(day.day); typed != typed_.end())
        return typed->second;
    TypedReadings readings;
    if (day.readings) {
        for (std::size_t at = 0; at < readings.size(); ++at)
            readings[at] = (*day.readings)[at];
    }
    return readings;
}

QVariant TemperatureDaysModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const TemperatureFormDay& day = days_[index.row()];
    const bool missing = !day.meanTenths && day.day < today_;
    if (role == MissingRole)
        return missing;
    if (role == Qt::ForegroundRole && index.column() == MeanColumn && missing)
        return QBrush(QColor(160, 0, 0));
    if (role == Qt::TextAlignmentRole && index.column() != DayColumn)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case DayColumn:
        return dayWords(day.day);
    case MeanColumn:
        if (day.meanTenths)
            return temperatureWords(*day.meanTenths);
        return role == Qt::DisplayRole && missing ? u"缺测"_s : QString();
    case SumColumn:
        return temperatureWords(day.runningSumTenths);
    default: {
        const std::optional<qint32> reading = readingsOf(day)[index.column() - FirstReadingColumn];
        return reading ? temperatureWords(*reading) : QString();
    }
    }
}

bool TemperatureDaysModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const std::optional<qint32> tenths = temperatureTenths(toGbk(value.toString()));
    if (!tenths)
        return false;
    const QDate day = days_[index.row()].day;
    if (index.column() == MeanColumn)
        return enter({day, *tenths, std::nullopt});
    TypedReadings readings = readingsOf(days_[index.row()]);
    readings[index.column() - FirstReadingColumn] = tenths;
    if (std::any_of(readings.begin(), readings.end(), [](auto reading) { return !reading; })) {
        typed_[day] = readings;
        emit dataChanged(index, index);
        return true;
    }
    DayReadings whole{};
    for (std::size_t at = 0; at < whole.size(); ++at)
        whole[at] = *readings[at];
    return enter({day, meanOfReadings(whole), whole});
}

bool TemperatureDaysModel::enter(const TemperatureDay& day) {
    if (!enterDailyMean(desk_, book_, day))
        return false;
    typed_.erase(day.day);
    readDays();
    // The running sums after the day change too.
    emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    return true;
}

Qt::ItemFlags TemperatureDaysModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool typed = index.column() >= FirstReadingColumn && index.column() <= MeanColumn;
    return typed ? shown | Qt::ItemIsEditable : shown;
}

QVariant TemperatureDaysModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DayColumn:
        return u"日期"_s;
    case MeanColumn:
        return u"日平均（℃）"_s;
    case SumColumn:
        return u"累计（℃·d）"_s;
    default:
        return u"%1时"_s.arg(kReadingHours[section - FirstReadingColumn]);
    }
}
