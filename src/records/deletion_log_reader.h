#pragma once

#include "records/register_line.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <vector>

// Reading back the deletion log (deletion_log.h): its headings, each with the rows logged
// under it, and the stretches of lines that are neither, as a crash or a hand in an editor
// may leave them. Nothing here writes the log.

// The caption of the heading under which the rows that 恢复 brought back are logged.
inline constexpr QByteArrayView kRestoreCaption = "\xBB\xD6\xB8\xB4"; // 恢复

// One heading of the log and the rows under it, at least one.
struct LogEntry {
    // The heading line as written: the date, the time and the button.
    QByteArray heading;
    // Logged by 恢复: rows that came back, not rows taken away.
    bool restore = false;
    // Each row as the store file would load its line.
    std::vector<RegisterLine> rows;
};

// Lines of the log that give no row.
struct UnreadLines {
    enum Reason {
        // Before the first heading.
        BeforeFirstHeading,
        // A heading with no row under it.
        HeadingWithoutRows,
        // Under a heading, but no row: no cell separator.
        NotARow,
        // A row whose writing a crash cut short: the log's last line, without its line end,
        // or a line that a heading follows with no blank line between.
        CutShort,
    };
    Reason reason;
    // Numbered from 1, as an editor counts them; the first and last of a run.
    int firstLine;
    int lastLine;
    friend bool operator==(const UnreadLines&, const UnreadLines&) = default;
};

struct DeletionLogContent {
    // In the log's order: oldest first.
    std::vector<LogEntry> entries;
    QList<UnreadLines> unread;
};

// The log's bytes read whole. An editor may have saved the log again in UTF-8 or UTF-16 or
// with bare line feeds or carriage returns, and the program may have appended deletions since,
// in GBK with "\r\n": each part is read as it was written. In each, the line ends and the
// encoding are told as the store file's are (text_lines.h, text_encoding.h); lines are
// numbered as an editor counts them.
DeletionLogContent parseDeletionLog(QByteArrayView bytes);

struct DeletionLogReading {
    enum class Access { Read, Missing, Unreadable };
    Access access = Access::Missing;
    DeletionLogContent content;
};

DeletionLogReading readDeletionLog(const QString& logFile);
