#include "operations/register_workbook.h"

#include "operations/due_state_words.h"
#include "records/gbk_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int kStateColumn = kColumnCount;
constexpr int kWindowStartColumn = kColumnCount + 1;
constexpr int kWindowEndColumn = kColumnCount + 2;
constexpr int kRegisterColumns = kColumnCount + 3;
// The log's sheet: the heading's time and button, then the row's six cells.
constexpr int kLogCellsColumn = 2;
constexpr int kLogColumns = kLogCellsColumn + kColumnCount;

// Excel holds at most this many characters in a cell, and refuses a longer text.
constexpr qsizetype kMaxCellLength = 32767;
// Wide enough for a date-time as 2026-03-02 14:30, and no wider than a screen.
constexpr double kDateTimeWidth = 16;
constexpr double kMaxColumnWidth = 60;

// The looks of the rows that the list tells apart most: the fill is a light tint of the
// colour of the list's mark (src/ui/due_state_look.cpp), which the state's words take.
enum Look { Plain, Overdue, Today, kLooks };
constexpr lxw_color_t kMarkColours[kLooks] = {LXW_COLOR_BLACK, 0xB00020, 0x9E4200};
// Plain rows have no fill.
constexpr lxw_color_t kFills[kLooks] = {0, 0xF8D7DC, 0xFBE3D0};

Look lookOf(DueState state) {
    switch (state) {
    case DueState::Overdue:
        return Overdue;
    case DueState::Today:
        return Today;
    case DueState::Soon:
    case DueState::Later:
    case DueState::NeverFound:
        break;
    }
    return Plain;
}

QByteArray utf8(QString text) {
    if (text.size() > kMaxCellLength) {
        text.truncate(kMaxCellLength);
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    return text.toUtf8();
}

// How many of Excel's column units the text takes: two for a character of the wide East Asian
// ranges, one for any other.
double textWidth(QStringView text) {
    double width = 0;
    for (const QChar unit : text)
        width += unit.unicode() >= 0x2E80 && !unit.isLowSurrogate() ? 2 : 1;
    return width;
}

// Numbers go into the file's XML as C formats them; a desktop whose locale writes a decimal
// comma would make Excel refuse the date-times.
class NumbersInCLocale {
public:
    NumbersInCLocale() : before_(std::setlocale(LC_NUMERIC, nullptr)) {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~NumbersInCLocale() { std::setlocale(LC_NUMERIC, before_.c_str()); }
    NumbersInCLocale(const NumbersInCLocale&) = delete;
    NumbersInCLocale& operator=(const NumbersInCLocale&) = delete;

private:
    std::string before_;
};

// One sheet being written: the widest text of each column, and the first error met.
class Sheet {
public:
    Sheet(lxw_workbook* book, const char16_t* name, int columns, lxw_format* header)
        : sheet_(workbook_add_worksheet(book, QString::fromUtf16(name).toUtf8().constData())),
          widths_(columns, 0), header_(header) {}

    bool opened() const { return sheet_ != nullptr; }

    void writeHeader(const QStringList& titles) {
        for (int column = 0; column < titles.size(); ++column)
            writeText(0, column, titles[column], header_);
    }

    void writeText(int row, int column, const QString& text, lxw_format* format) {
        keep(worksheet_write_string(sheet_, row, column, utf8(text).constData(), format));
        widen(column, textWidth(text));
    }

    // An empty cell that only carries its row's fill.
    void writeBlank(int row, int column, lxw_format* format) {
        keep(worksheet_write_blank(sheet_, row, column, format));
    }

    void widen(int column, double width) { widths_[column] = std::max(widths_[column], width); }

    // A date-time within Excel's calendar as one, any other as its text.
    void writeDateTime(int row, int column, const QDateTime& moment, lxw_format* format,
                       lxw_format* textFormat) {
        const QDate date = moment.date();
        const QTime time = moment.time();
        if (date.year() < 1900 || date.year() > 9999) {
            writeText(row, column, moment.toString(u"yyyy-MM-dd HH:mm"_s), textFormat);
            return;
        }
        lxw_datetime cell{date.year(), date.month(),  date.day(),
                          time.hour(), time.minute(), static_cast<double>(time.second())};
        keep(worksheet_write_datetime(sheet_, row, column, &cell, format));
    }

    // The header stays in view and filters the rows below it; every column shows its widest
    // text whole, up to a screen's width.
    void finish(int rows) {
        worksheet_freeze_panes(sheet_, 1, 0);
        const int lastColumn = static_cast<int>(widths_.size()) - 1;
        keep(worksheet_autofilter(sheet_, 0, 0, rows, lastColumn));
        for (int column = 0; column <= lastColumn; ++column)
            keep(worksheet_set_column(sheet_, column, column,
                                      std::min(widths_[column] + 2, kMaxColumnWidth), nullptr));
    }

    lxw_error error() const { return error_; }

private:
    void keep(lxw_error error) {
        if (error_ == LXW_NO_ERROR)
            error_ = error;
    }

    lxw_worksheet* sheet_;
    std::vector<double> widths_;
    lxw_format* header_;
    lxw_error error_ = LXW_NO_ERROR;
};

class WorkbookWriter {
public:
    WorkbookWriter(const QString& file, const QByteArray& workFolder)
        : workFolder_(workFolder), options_{LXW_TRUE, workFolder_.data(), LXW_FALSE},
          book_(workbook_new_opt(nativeName(file).constData(), &options_)) {
        if (!book_)
            return;
        header_ = workbook_add_format(book_);
        format_set_bold(header_);
        format_set_bottom(header_, LXW_BORDER_THIN);
        for (int look = 0; look < kLooks; ++look) {
            text_[look] = rowFormat(look);
            format_set_num_format(text_[look], "@");
            state_[look] = rowFormat(look);
            format_set_num_format(state_[look], "@");
            format_set_font_color(state_[look], kMarkColours[look]);
            if (look != Plain)
                format_set_bold(state_[look]);
            dateTime_[look] = rowFormat(look);
            format_set_num_format(dateTime_[look], "yyyy-mm-dd hh:mm");
        }
    }
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;
    ~WorkbookWriter() {
        if (book_)
            workbook_close(book_);
    }

    bool opened() const { return book_ != nullptr; }

    bool writeRegister(const DueStateModel& states, const QDate& today,
                       const TestWindowOfRow& windows) {
        const RecordTable& table = states.table();
        Sheet sheet(book_, u"试块登记表", kRegisterColumns, header_);
        if (!sheet.opened())
            return false;
        QStringList titles = columnTitles(table);
        titles << u"到期状态"_s << u"试验时间窗起"_s << u"试验时间窗止"_s;
        sheet.writeHeader(titles);
        // Wide enough for the date-times, in a register where no row has them yet.
        sheet.widen(kWindowStartColumn, kDateTimeWidth);
        sheet.widen(kWindowEndColumn, kDateTimeWidth);
        // The flags, as the list shows them at the moment of export.
        const WallSeconds now = states.now();
        for (int row = 0; row < table.rowCount(); ++row) {
            const int at = row + 1;
            const DueReading reading = states.reading(row, today);
            const Look look = lookOf(reading.state);
            const RegisterLine record = table.row(row);
            for (const Column column : kColumns)
                sheet.writeText(at, columnIndex(column), shownFromGbk(record.cell(column)),
                                text_[look]);
            sheet.writeText(at, kStateColumn, fromGbk(rowStateWords(states, row, today, now)),
                            state_[look]);
            const WorkbookTestWindow window = windows ? windows(row) : WorkbookTestWindow{};
            const auto writeEnd = [&](int column, const std::optional<QDateTime>& moment) {
                if (moment)
                    sheet.writeDateTime(at, column, *moment, dateTime_[look], text_[look]);
                else if (look != Plain)
                    sheet.writeBlank(at, column, text_[look]);
            };
            writeEnd(kWindowStartColumn, window.start);
            writeEnd(kWindowEndColumn, window.end);
        }
        sheet.finish(table.rowCount());
        return sheet.error() == LXW_NO_ERROR;
    }

    bool writeLog(const RecordTable& table, const DeletionLogReading& log) {
        Sheet sheet(book_, u"已删除的试块记录", kLogColumns, header_);
        if (!sheet.opened())
            return false;
        sheet.writeHeader(QStringList{u"时间"_s, u"操作"_s} + columnTitles(table));
        int at = 0;
        if (log.access == DeletionLogReading::Access::Unreadable)
            sheet.writeText(++at, 0, u"已删除的试块记录无法读取"_s, text_[Plain]);
        for (const LogEntry& entry : log.content.entries) {
            // The heading is the time, a blank and the button.
            const qsizetype blank = entry.heading.indexOf(' ');
            const QByteArrayView heading(entry.heading);
            const QString when = shownFromGbk(blank < 0 ? heading : heading.first(blank));
            const QString button = blank < 0 ? QString() : shownFromGbk(heading.sliced(blank + 1));
            for (const RegisterLine& row : entry.rows) {
                ++at;
                sheet.writeText(at, 0, when, text_[Plain]);
                sheet.writeText(at, 1, button, text_[Plain]);
                for (const Column column : kColumns)
                    sheet.writeText(at, kLogCellsColumn + columnIndex(column),
                                    shownFromGbk(row.cell(column)), text_[Plain]);
            }
        }
        sheet.finish(at);
        return sheet.error() == LXW_NO_ERROR;
    }

    // Writes the file; false when it could not be written whole.
    bool close() {
        if (!book_)
            return false;
        const lxw_error error = workbook_close(book_);
        book_ = nullptr;
        return error == LXW_NO_ERROR;
    }

private:
    static QByteArray nativeName(const QString& file) {
#ifdef Q_OS_WIN
        // The library opens its files by their UTF-8 names, in wide characters.
        return file.toUtf8();
#else
        return QFile::encodeName(file);
#endif
    }

    static QStringList columnTitles(const RecordTable& table) {
        QStringList titles;
        for (const Column column : kColumns)
            titles << table.headerData(columnIndex(column), Qt::Horizontal, Qt::DisplayRole)
                          .toString();
        return titles;
    }

    lxw_format* rowFormat(int look) {
        lxw_format* format = workbook_add_format(book_);
        if (look != Plain) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, kFills[look]);
        }
        return format;
    }

    QByteArray workFolder_;
    lxw_workbook_options options_;
    lxw_workbook* book_;
    lxw_format* header_ = nullptr;
    std::array<lxw_format*, kLooks> text_{};
    std::array<lxw_format*, kLooks> state_{};
    std::array<lxw_format*, kLooks> dateTime_{};
};

} // namespace

TestWindowOfRow testWindowsOf(const DueStateModel& states, const QDate& today) {
    return [&states, today](int row) {
        const TestWindow window = states.window(row, today);
        return window.exists() ? WorkbookTestWindow{window.start(), window.end()}
                               : WorkbookTestWindow{};
    };
}

std::optional<QByteArray> registerWorkbook(const DueStateModel& states,
                                           const DeletionLogReading& log, const QDate& today,
                                           const TestWindowOfRow& windows) {
    // The library writes the workbook to a file of the name it is given, and its parts to
    // files of its own beside it; both go to the system's temporary folder, and the file comes
    // back as bytes for the export's own safe save.
    QTemporaryFile file(QDir::tempPath() + u"/quorvel-XXXXXX.xlsx"_s);
    if (!file.open())
        return std::nullopt;
    file.close();
    const NumbersInCLocale numbers;
    WorkbookWriter writer(file.fileName(), QFile::encodeName(QDir::tempPath()));
    const bool written = writer.opened() && writer.writeRegister(states, today, windows) &&
                         writer.writeLog(states.table(), log) && writer.close();
    if (!written || !file.open())
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}
