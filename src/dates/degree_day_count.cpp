#include "dates/degree_day_count.h"

#include "dates/due_date.h"

#include <algorithm>

namespace {

// GBK bytes of 约.
constexpr QByteArrayView kAbout = "\xD4\xBC";

// The mean per day that the last seven recorded days up to today give, days at or below 0 ℃
// as 0; the assumed mean where they give none.
qint64 recentMeanTenths(const DailyMeans& means, const QDate& today) {
    qint64 sum = 0;
    int days = 0;
    for (auto at = means.upper_bound(today); at != means.begin() && days < 7; ++days) {
        --at;
        sum += std::max(at->second, 0);
    }
    return sum > 0 ? std::max<qint64>(sum / days, 1) : kAssumedMeanTenths;
}

} // namespace

DegreeDayCount countDegreeDays(const QDate& moldedOn, qint32 total, const DailyMeans& means,
                               const QDate& today) {
    DegreeDayCount count;
    const qint64 totalTenths = qint64(total) * 10;
    const QDate earliestDue = moldedOn.addDays(kEarliestDueDay - 1);
    for (QDate day = moldedOn; day <= today; day = day.addDays(1)) {
        const auto mean = means.find(day);
        if (mean == means.end()) {
            // Today's mean is known only once the day's last reading is taken.
            if (day < today)
                count.missingDay = day;
            break;
        }
        count.sumTenths += std::max(mean->second, 0);
        count.lastCounted = day;
        if (count.sumTenths >= totalTenths && day >= earliestDue) {
            count.reachedOn = day;
            break;
        }
    }
    const QDate latestDue = moldedOn.addDays(kLatestDueDay - 1);
    if (count.reachedOn.isValid()) {
        count.pastLatestDay = count.reachedOn > latestDue;
        return count;
    }
    count.remainingTenths = std::max<qint64>(totalTenths - count.sumTenths, 0);
    const qint64 rate = recentMeanTenths(means, today);
    const QDate base = count.lastCounted.isValid() ? count.lastCounted : moldedOn.addDays(-1);
    count.estimate =
        std::max({base.addDays((count.remainingTenths + rate - 1) / rate), earliestDue, today});
    count.daysToGo = today.daysTo(count.estimate);
    count.pastLatestDay = count.estimate > latestDue;
    return count;
}

QByteArray degreeDayDueText(const DegreeDayCount& count, const QDate& today) {
    if (count.reachedOn.isValid())
        return dueDayText(count.reachedOn, today);
    return kAbout.toByteArray() + dueDayText(count.estimate, today);
}

QByteArray tenthsText(qint64 tenths) {
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? "-" : "") + QByteArray::number(magnitude / 10) + '.' +
           QByteArray::number(magnitude % 10);
}
