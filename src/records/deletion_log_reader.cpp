#include "records/deletion_log_reader.h"

#include "records/disk_sync.h"
#include "records/record_store.h"
#include "records/text_encoding.h"
#include "records/text_lines.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// GBK bytes of the units of a heading's date (年, 月, 日) and time of day (时, 分, 秒).
constexpr QByteArrayView kDateUnits[] = {"\xC4\xEA", "\xD4\xC2", "\xC8\xD5"};
constexpr QByteArrayView kTimeUnits[] = {"\xCA\xB1", "\xB7\xD6", "\xC3\xEB"};

// Steps over a number and the unit after it; false, leaving `at` as it was, when they do
// not stand there.
bool skipNumberAndUnit(QByteArrayView line, qsizetype& at, QByteArrayView unit) {
    qsizetype end = at;
    while (end < line.size() && line[end] >= '0' && line[end] <= '9')
        ++end;
    if (end == at || !line.sliced(end).startsWith(unit))
        return false;
    at = end + unit.size();
    return true;
}

// Where the caption of a heading starts: after the date, the time of day cut after its last
// non-zero unit (2026年1月5日10时30分) and a blank. -1 for a line that is no heading; a row's
// line never is one, as it always holds the cell separator.
qsizetype captionStart(QByteArrayView line) {
    if (line.contains(kCellSeparator))
        return -1;
    qsizetype at = 0;
    for (const QByteArrayView unit : kDateUnits) {
        if (!skipNumberAndUnit(line, at, unit))
            return -1;
    }
    for (const QByteArrayView unit : kTimeUnits) {
        if (!skipNumberAndUnit(line, at, unit))
            break;
    }
    return at + 1 < line.size() && line[at] == ' ' ? at + 1 : -1;
}

struct Line {
    QByteArrayView text;
    bool ended;
};

// Split byte by byte, not character by character as the store file's lines are: a crash can
// cut a row in the middle of a character, and the lone first byte must not take the line end
// after it, with the heading that follows, into the row.
void appendLines(std::vector<Line>& lines, QByteArrayView text, QByteArrayView end) {
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype found = text.indexOf(end, start);
        if (found < 0) {
            lines.push_back({text.sliced(start), false});
            break;
        }
        lines.push_back({text.sliced(start, found - start), true});
        start = found + end.size();
    }
}

// Where the deletions begin that the program appended after an editor saved the log again:
// at the line end that the program writes before a heading, followed by the heading's date
// in GBK. Text in UTF-8 or UTF-16, or with bare line ends, never holds that. -1 where no
// deletion follows.
qsizetype appendedStart(QByteArrayView text) {
    for (qsizetype end = text.indexOf(kLineEnd); end >= 0; end = text.indexOf(kLineEnd, end + 1)) {
        qsizetype at = end + kLineEnd.size();
        if (skipNumberAndUnit(text, at, kDateUnits[0]))
            return end;
    }
    return -1;
}

// The log's lines, each deletion read in the encoding and with the line ends it was written
// in: first what an editor may have saved again (in UTF-8, UTF-16 or with bare line ends,
// decoded into converted as the store file would be), then what the program appended since,
// GBK with "\r\n". The log's bytes are only read.
std::vector<Line> logLines(QByteArrayView bytes, QByteArray& converted) {
    const qsizetype appended = appendedStart(bytes);
    const QByteArrayView edited = appended < 0 ? bytes : bytes.first(appended);
    const TextEncoding encoding = textEncoding(edited);
    converted = gbkTextFrom(edited, encoding);
    const QByteArrayView text = encoding == TextEncoding::Gbk ? edited : converted;
    std::vector<Line> lines;
    appendLines(lines, text, lineEndOf(text));
    if (appended < 0)
        return lines;
    QByteArrayView rest = bytes.sliced(appended);
    // The line end written before the heading ends a line that was left without one.
    if (!lines.empty() && !lines.back().ended) {
        lines.back().ended = true;
        rest = rest.sliced(kLineEnd.size());
    }
    appendLines(lines, rest, kLineEnd);
    return lines;
}

class LogParser {
public:
    DeletionLogContent parse(QByteArrayView bytes) {
        QByteArray converted;
        const std::vector<Line> lines = logLines(bytes, converted);
        for (std::size_t at = 0; at < lines.size(); ++at)
            take(lines[at].text, static_cast<int>(at) + 1);
        if (!lines.empty() && !lines.back().ended && lastWasRow_)
            dropLastRowAsCutShort(static_cast<int>(lines.size()));
        closeEntry();
        return {std::move(entries_), unreadRuns()};
    }

private:
    void take(QByteArrayView line, int number) {
        if (line.isEmpty()) {
            lastWasRow_ = false;
            return;
        }
        if (const qsizetype caption = captionStart(line); caption >= 0) {
            // The log puts a blank line before every heading but the first: a row right
            // above one is where a crash stopped the writing.
            if (lastWasRow_)
                dropLastRowAsCutShort(number - 1);
            closeEntry();
            entries_.push_back({line.toByteArray(), line.sliced(caption) == kRestoreCaption, {}});
            headingLine_ = number;
            lastWasRow_ = false;
            return;
        }
        lastWasRow_ = false;
        if (entries_.empty())
            unread_.push_back({UnreadLines::BeforeFirstHeading, number, number});
        else if (!line.contains(kCellSeparator))
            unread_.push_back({UnreadLines::NotARow, number, number});
        else {
            entries_.back().rows.push_back(parseRegisterLine(line));
            lastWasRow_ = true;
        }
    }

    void dropLastRowAsCutShort(int number) {
        entries_.back().rows.pop_back();
        unread_.push_back({UnreadLines::CutShort, number, number});
    }

    // A heading left without rows is no entry.
    void closeEntry() {
        if (entries_.empty() || !entries_.back().rows.empty())
            return;
        entries_.pop_back();
        unread_.push_back({UnreadLines::HeadingWithoutRows, headingLine_, headingLine_});
    }

    // In line order, each run of neighbouring lines of one reason as one.
    QList<UnreadLines> unreadRuns() {
        std::stable_sort(
            unread_.begin(), unread_.end(),
            [](const UnreadLines& a, const UnreadLines& b) { return a.firstLine < b.firstLine; });
        QList<UnreadLines> runs;
        for (const UnreadLines& part : unread_) {
            if (!runs.isEmpty() && runs.back().reason == part.reason &&
                runs.back().lastLine + 1 == part.firstLine)
                runs.back().lastLine = part.lastLine;
            else
                runs.append(part);
        }
        return runs;
    }

    std::vector<LogEntry> entries_;
    std::vector<UnreadLines> unread_;
    int headingLine_ = 0;
    bool lastWasRow_ = false;
};

} // namespace

DeletionLogContent parseDeletionLog(QByteArrayView text) {
    return LogParser().parse(text);
}

DeletionLogReading readDeletionLog(const QString& logFile) {
    if (!QFile::exists(logFile))
        return {};
    QByteArray text;
    if (!readRegularFile(logFile, text))
        return {DeletionLogReading::Access::Unreadable, {}};
    return {DeletionLogReading::Access::Read, parseDeletionLog(text)};
}
