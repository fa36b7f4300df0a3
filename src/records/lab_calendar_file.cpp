#include "records/lab_calendar_file.h"

#include "records/disk_sync.h"
#include "records/gbk_cursor.h"
#include "records/gbk_text.h"
#include "records/safe_save.h"
#include "records/text_encoding.h"
#include "records/text_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The file's words as GBK bytes, made once.
struct Words {
    QByteArray restWeekdays = toGbk(u"每周休息");
    QByteArray workingHours = toGbk(u"上班时间");
    QByteArray none = toGbk(u"无");
    QByteArray rest = toGbk(u"休息");
    QByteArray work = toGbk(u"上班");
    QByteArray fullColon = toGbk(u"：");
    QByteArray year = toGbk(u"年");
    QByteArray month = toGbk(u"月");
    QByteArray day = toGbk(u"日");
    // Between the hours: what people type for "to".
    QList<QByteArray> dashes = {"-", "~", toGbk(u"－"), toGbk(u"～"), toGbk(u"—"), toGbk(u"至")};
    // Between the weekdays, besides blanks.
    QList<QByteArray> listSeparators = {",", toGbk(u"，"), toGbk(u"、")};
    QByteArray weekdayPrefix = toGbk(u"星期");
    QByteArray shortWeekdayPrefix = toGbk(u"周");
    // After the prefix, Monday to Sunday; 天 is Sunday too.
    QList<QByteArray> weekdayNumbers = {toGbk(u"一"), toGbk(u"二"), toGbk(u"三"), toGbk(u"四"),
                                        toGbk(u"五"), toGbk(u"六"), toGbk(u"日")};
    QByteArray sundayOther = toGbk(u"天");
};

const Words& words() {
    static const Words made;
    return made;
}

// One to maxDigits digits, ASCII or full-width.
std::optional<int> takeNumber(GbkCursor& cursor, int maxDigits) {
    int value = 0;
    int digits = 0;
    for (; digits < maxDigits; ++digits) {
        const std::optional<int> digit = cursor.takeDigit();
        if (!digit)
            break;
        value = value * 10 + *digit;
    }
    return digits > 0 ? std::optional(value) : std::nullopt;
}

bool takeColon(GbkCursor& cursor) {
    cursor.skipBlanks();
    const bool taken = cursor.take(":") || cursor.take(words().fullColon);
    cursor.skipBlanks();
    return taken;
}

// 星期一 … 星期日 (or 星期天), 周一 … 周日: Qt's day of the week.
std::optional<int> takeWeekday(GbkCursor& cursor) {
    if (!cursor.take(words().weekdayPrefix) && !cursor.take(words().shortWeekdayPrefix))
        return std::nullopt;
    for (int day = 1; day <= 7; ++day)
        if (cursor.take(words().weekdayNumbers[day - 1]))
            return day;
    if (cursor.take(words().sundayOther))
        return Qt::Sunday;
    return std::nullopt;
}

std::optional<std::array<bool, 7>> readRestWeekdays(GbkCursor& cursor) {
    std::array<bool, 7> rest{};
    // Nothing after the colon is more likely a slip than a lab that never rests: 无 says that.
    if (cursor.atEnd())
        return std::nullopt;
    if (cursor.take(words().none))
        return cursor.skipBlanks(), cursor.atEnd() ? std::optional(rest) : std::nullopt;
    while (!cursor.atEnd()) {
        const std::optional<int> day = takeWeekday(cursor);
        if (!day)
            return std::nullopt;
        rest[*day - 1] = true;
        cursor.skipBlanks();
        if (cursor.takeAny(words().listSeparators))
            cursor.skipBlanks();
    }
    return rest;
}

std::optional<QTime> takeTime(GbkCursor& cursor) {
    const std::optional<int> hour = takeNumber(cursor, 2);
    if (!hour || !(cursor.take(":") || cursor.take(words().fullColon)))
        return std::nullopt;
    const qsizetype before = cursor.rest().size();
    const std::optional<int> minute = takeNumber(cursor, 2);
    // Two digits of minutes, as a clock shows them.
    if (!minute || before - cursor.rest().size() < 2 || !QTime::isValid(*hour, *minute, 0))
        return std::nullopt;
    return QTime(*hour, *minute);
}

std::optional<std::pair<QTime, QTime>> readWorkingHours(GbkCursor& cursor) {
    const std::optional<QTime> opens = takeTime(cursor);
    cursor.skipBlanks();
    if (!opens || !cursor.takeAny(words().dashes))
        return std::nullopt;
    cursor.skipBlanks();
    const std::optional<QTime> closes = takeTime(cursor);
    cursor.skipBlanks();
    if (!closes || !cursor.atEnd() || *opens >= *closes)
        return std::nullopt;
    return std::pair(*opens, *closes);
}

CalendarLine readLine(QByteArrayView bytes) {
    CalendarLine line;
    line.bytes = bytes.toByteArray();
    GbkCursor cursor(bytes);
    cursor.skipBlanks();
    if (cursor.atEnd())
        return line;
    if (cursor.take("#")) {
        line.kind = CalendarLine::Note;
        return line;
    }
    line.kind = CalendarLine::Unreadable;
    if (cursor.take(words().restWeekdays)) {
        if (!takeColon(cursor))
            return line;
        if (const auto days = readRestWeekdays(cursor)) {
            line.kind = CalendarLine::RestWeekdays;
            line.restWeekdays = *days;
        }
        return line;
    }
    if (cursor.take(words().workingHours)) {
        if (!takeColon(cursor))
            return line;
        if (const auto hours = readWorkingHours(cursor)) {
            line.kind = CalendarLine::WorkingHours;
            line.opens = hours->first;
            line.closes = hours->second;
        }
        return line;
    }
    const std::optional<int> year = takeNumber(cursor, 4);
    if (!year || !cursor.take(words().year))
        return line;
    const std::optional<int> month = takeNumber(cursor, 2);
    if (!month || !cursor.take(words().month))
        return line;
    const std::optional<int> day = takeNumber(cursor, 2);
    if (!day || !cursor.take(words().day) || !QDate::isValid(*year, *month, *day))
        return line;
    cursor.skipBlanks();
    const bool rest = cursor.take(words().rest);
    if (!rest && !cursor.take(words().work))
        return line;
    // The kind's word must stand alone: a remark is set apart by a blank.
    if (!cursor.atEnd() && !cursor.skipBlanks())
        return line;
    line.kind = CalendarLine::MarkedDate;
    line.date = QDate(*year, *month, *day);
    line.dayKind = rest ? LabCalendar::DayKind::Rest : LabCalendar::DayKind::Work;
    line.remark = cursor.rest().toByteArray();
    while (line.remark.endsWith(' ') || line.remark.endsWith('\t'))
        line.remark.chop(1);
    return line;
}

void apply(const CalendarLine& line, LabCalendar& calendar) {
    switch (line.kind) {
    case CalendarLine::RestWeekdays:
        calendar.restWeekdays = line.restWeekdays;
        return;
    case CalendarLine::WorkingHours:
        calendar.opens = line.opens;
        calendar.closes = line.closes;
        return;
    case CalendarLine::MarkedDate:
        calendar.marked[line.date] = line.dayKind;
        return;
    default:
        return;
    }
}

QByteArray timeText(const QTime& time) {
    return QByteArray::number(time.hour()) + ':' + QByteArray::number(time.minute() / 10) +
           QByteArray::number(time.minute() % 10);
}

QByteArray restWeekdaysLine(const LabCalendar& calendar) {
    QByteArray line = words().restWeekdays + words().fullColon;
    QList<QByteArray> days;
    for (int day = 1; day <= 7; ++day)
        if (calendar.isRestWeekday(day))
            days.append(words().weekdayPrefix + words().weekdayNumbers[day - 1]);
    return line + (days.isEmpty() ? words().none : days.join(' '));
}

QByteArray workingHoursLine(const LabCalendar& calendar) {
    return words().workingHours + words().fullColon + timeText(calendar.opens) + '-' +
           timeText(calendar.closes);
}

template <typename Matches>
qsizetype lastLineOf(const QList<CalendarLine>& lines, Matches matches) {
    for (qsizetype at = lines.size() - 1; at >= 0; --at)
        if (matches(lines[at]))
            return at;
    return -1;
}

} // namespace

QByteArray labCalendarDateLine(const QDate& date, LabCalendar::DayKind kind,
                               const QByteArray& remark) {
    QByteArray line = QByteArray::number(date.year()) + words().year +
                      QByteArray::number(date.month()) + words().month +
                      QByteArray::number(date.day()) + words().day + ' ' +
                      (kind == LabCalendar::DayKind::Rest ? words().rest : words().work);
    return remark.isEmpty() ? line : line + ' ' + remark;
}

QString labCalendarPath(const QString& storeFile) {
    return QFileInfo(storeFile).absoluteDir().filePath(u"休息日.txt"_s);
}

QList<int> LabCalendarText::unreadableLineNumbers() const {
    QList<int> numbers;
    for (qsizetype at = 0; at < lines.size(); ++at)
        if (lines[at].kind == CalendarLine::Unreadable)
            numbers.append(int(at + 1));
    return numbers;
}

LabCalendarText parseLabCalendar(QByteArrayView fileBytes) {
    LabCalendarText read;
    const QByteArray text = textAsGbk(fileBytes);
    for (const QByteArrayView bytes : editorLines(text)) {
        read.lines.append(readLine(bytes));
        apply(read.lines.constLast(), read.calendar);
    }
    return read;
}

QByteArray labCalendarFileText(const LabCalendarText& read, const LabCalendar& wanted) {
    const LabCalendar& had = read.calendar;
    const QList<CalendarLine>& lines = read.lines;
    const qsizetype weekdaysAt = lastLineOf(
        lines, [](const CalendarLine& line) { return line.kind == CalendarLine::RestWeekdays; });
    const qsizetype hoursAt = lastLineOf(
        lines, [](const CalendarLine& line) { return line.kind == CalendarLine::WorkingHours; });
    const bool weekdaysChanged = had.restWeekdays != wanted.restWeekdays;
    const bool hoursChanged = had.opens != wanted.opens || had.closes != wanted.closes;

    // The new text's lines; a date line keeps its date, so that new dates find their place.
    struct OutLine {
        QByteArray bytes;
        QDate date;
    };
    QList<OutLine> out;
    qsizetype weekdaysOut = -1;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const CalendarLine& line = lines[at];
        switch (line.kind) {
        case CalendarLine::RestWeekdays:
            if (at == weekdaysAt)
                weekdaysOut = out.size();
            if (!weekdaysChanged)
                out.append({line.bytes, {}});
            else if (at == weekdaysAt)
                out.append({restWeekdaysLine(wanted), {}});
            break;
        case CalendarLine::WorkingHours:
            if (!hoursChanged)
                out.append({line.bytes, {}});
            else if (at == hoursAt)
                out.append({workingHoursLine(wanted), {}});
            break;
        case CalendarLine::MarkedDate: {
            const auto want = wanted.marked.constFind(line.date);
            if (want == wanted.marked.cend())
                break;
            if (*want == had.marked.value(line.date))
                out.append({line.bytes, line.date});
            else if (at == lastLineOf(lines, [&](const CalendarLine& other) {
                         return other.kind == CalendarLine::MarkedDate && other.date == line.date;
                     }))
                out.append({labCalendarDateLine(line.date, *want, line.remark), line.date});
            break;
        }
        default:
            out.append({line.bytes, {}});
        }
    }
    if (weekdaysAt < 0) {
        out.prepend({restWeekdaysLine(wanted), {}});
        weekdaysOut = 0;
    }
    if (hoursAt < 0)
        out.insert(weekdaysOut + 1, {workingHoursLine(wanted), {}});
    for (auto want = wanted.marked.cbegin(); want != wanted.marked.cend(); ++want) {
        if (had.marked.contains(want.key()))
            continue;
        const auto later = std::find_if(out.begin(), out.end(), [&](const OutLine& line) {
            return line.date.isValid() && line.date > want.key();
        });
        const auto lastDate = std::find_if(out.rbegin(), out.rend(),
                                           [](const OutLine& line) { return line.date.isValid(); });
        const qsizetype place = later != out.end()       ? later - out.begin()
                                : lastDate != out.rend() ? out.rend() - lastDate
                                                         : out.size();
        out.insert(place, {labCalendarDateLine(want.key(), *want, {}), want.key()});
    }

    QByteArray text;
    for (const OutLine& line : out)
        text += line.bytes + "\r\n";
    return text;
}

LabCalendarReading readLabCalendar(const QString& path) {
    if (!QFile::exists(path))
        return {};
    QByteArray bytes;
    if (!readRegularFile(path, bytes))
        return {LabCalendarReading::Access::Unreadable, {}};
    return {LabCalendarReading::Access::Read, parseLabCalendar(bytes)};
}

SaveOutcome saveLabCalendar(const QString& path, const LabCalendarReading& read,
                            const LabCalendar& wanted) {
    if (read.access == LabCalendarReading::Access::Unreadable)
        return {};
    return saveFileBytes(path, labCalendarFileText(read.text, wanted));
}
