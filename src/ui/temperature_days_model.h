#pragma once

#include "operations/degree_day_forms.h"
#include "operations/temperature_entry.h"
#include "records/register_desk.h"

#include <QAbstractTableModel>

#include <array>
#include <map>
#include <optional>

// The days of the temperature record that the same-condition groups need, from the earliest
// molding day of a degree-day row to today (today alone where there is none): the day, its
// readings at 2, 8, 14 and 20 时, its mean and the running sum. A mean or a reading typed in is
// entered at once (enterDailyMean); four readings give the mean, their average. A day before
// today without a mean shows 缺测.
class TemperatureDaysModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum ColumnOf { DayColumn, FirstReadingColumn, MeanColumn = 5, SumColumn, ColumnCount };
    // Whether the day has no mean though it is over.
    enum Role { MissingRole = Qt::UserRole };

    TemperatureDaysModel(RegisterDesk& desk, TemperatureBook& book, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    using TypedReadings = std::array<std::optional<qint32>, 4>;

    void readDays();
    bool enter(const TemperatureDay& day);
    TypedReadings readingsOf(const TemperatureFormDay& day) const;

    RegisterDesk& desk_;
    TemperatureBook& book_;
    QDate today_;
    std::vector<TemperatureFormDay> days_;
    // Readings typed for a day that does not have all four yet.
    std::map<QDate, TypedReadings> typed_;
};
