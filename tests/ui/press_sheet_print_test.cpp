#include "ui/press_sheet_print.h"

#include "artifacts.h"
#include "fakes.h"
#include "lab_time_zone.h"
#include "records/program_files.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kTitle = u"今日试压单（2026年3月2日）"_s;
const QStringList kColumnTitles = {
    u"试块编号"_s,   u"组数"_s,           u"部位"_s, u"成型日期"_s, u"龄期"_s, u"到期时间"_s,
    u"试验时间窗"_s, u"破坏荷载（kN）"_s, u"强度"_s, u"试验人"_s,   u"备注"_s};

// Runs a tool of poppler-utils on the file and gives what it printed.
QString popplerOutput(const QString& tool, const QStringList& arguments) {
    QProcess process;
    process.start(tool, arguments);
    const bool ran = process.waitForFinished(60'000) &&
                     process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(ran) << tool.toStdString() << " (poppler-utils) did not run: "
                     << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Qt's PDF writer names each glyph by the lowest code point that the font draws with it, so
// that some ideographs come back as the radicals that share their glyph: 日 as ⽇, a Kangxi
// radical that NFKC takes back, and 页 as ⻚, a radical of the supplement that it does not;
// the en dash comes back as the figure dash that shares its glyph.
QString asPrinted(QString text) {
    for (QChar& c : text)
        if (c.unicode() >= 0x2F00 && c.unicode() <= 0x2FDF)
            c = QString(c).normalized(QString::NormalizationForm_KC).at(0);
    return text.replace(QChar(0x2EDA), u'页').replace(QChar(0x2012), u'–');
}

// Whether every line was found, each below the one before.
bool inOrder(const QList<qsizetype>& lines) {
    return !lines.contains(-1) &&
           std::adjacent_find(lines.begin(), lines.end(), std::greater_equal<>()) == lines.end();
}

// The text without its blanks: pdftotext's layout keeps the places of words on the page, and
// a blank between two of them only where it finds room for one.
QString unspaced(QString text) {
    return text.remove(QRegularExpression(u"\\s"_s));
}

// Whether the text holds the words, however it spaced them.
bool holds(const QString& text, const QString& words) {
    return unspaced(text).contains(unspaced(words));
}

QStringList tokens(const QString& line) {
    return line.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts);
}

// The sheet of a register printed to a PDF file and read back as text, page by page, laid out
// as on paper.
class SheetPdf : public testing::Test {
protected:
    // `choose` sets on the printer what a print dialog would: a page range, copies.
    void print(const std::vector<SpecimenRecord>& rows, const LabCalendar& calendar = {},
               const std::function<void(QPrinter&)>& choose = {}) {
        RecordTable table;
        table.appendRows(rows);
        pdf = dir.filePath(u"sheet.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        setUpSheetPrinter(printer);
        if (choose)
            choose(printer);
        const FixedClock clock{{2026, 3, 2, 8, 0, 0}};
        DueStateModel states(table, clock);
        states.setLabCalendar(calendar);
        printPressSheet(pressSheet(states, wallSeconds(clock.now)), printer);

        text = popplerOutput(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        pages = asPrinted(text).split(u'\f');
        // Every page ends in a form feed.
        ASSERT_EQ(pages.takeLast(), QString());
        lines.clear();
        for (const QString& page : pages)
            lines += page.split(u'\n');
    }

    // The first line, from `from` on, that holds the words, or that has the word as a whole.
    qsizetype lineWith(const QString& words, qsizetype from = 0) const {
        for (qsizetype at = from; at < lines.size(); ++at)
            if (holds(lines[at], words))
                return at;
        return -1;
    }
    qsizetype lineWithWord(const QString& word, qsizetype from = 0) const {
        for (qsizetype at = from; at < lines.size(); ++at)
            if (tokens(lines[at]).contains(word))
                return at;
        return -1;
    }

    // The words, in reading order, made only of the given characters, run together.
    QString wordsOf(const QString& characters, qsizetype from, qsizetype to) const {
        QString text;
        for (qsizetype at = from; at < to; ++at)
            for (const QString& word : tokens(lines[at]))
                if (std::all_of(word.begin(), word.end(),
                                [&](QChar c) { return characters.contains(c); }))
                    text += word;
        return text;
    }

    QTemporaryDir dir;
    QString pdf;
    // As pdftotext gave it, and in pages with the radicals taken back.
    QString text;
    QStringList pages;
    QStringList lines;
};

SpecimenRecord row(const char* number, const QString& location, const char16_t* due,
                   const char16_t* molded = u"2026年2月2日9时5分") {
    return {number, "2", gbk(location), gbk(molded), "28", gbk(due)};
}

TEST_F(SheetPdf, ShowsTheTitleTodaysRowsInListOrderWrappedWholeThenTheOverdueOldestFirst) {
    const QString longLocation =
        u"地下室一层至三层外墙与顶板后浇带及其加强带同条件养护试块另附施工缝处理说明备查"_s;
    print({row("101", longLocation, u"3月2日"), row("102", u"梁"_s, u"3月30日"),
           row("103", u"板"_s, u"2月27日"), row("104", u"柱"_s, u"2026年3月2日"),
           row("105", u"墙"_s, u"2月20日"), row("106", u"柱"_s, u"约3月2日上午")});
    keepAsArtifact(pdf, u"press-sheet.pdf"_s);
    ASSERT_EQ(pages.size(), 1);

    const qsizetype overdue = lineWith(u"已逾期（到期最早的在前）"_s);
    const QList<qsizetype> order = {
        lineWith(kTitle),
        lineWith(u"今天到期"_s),
        lineWith(u"试块编号"_s),
        lineWithWord(u"101"_s),
        lineWithWord(u"104"_s),
        lineWithWord(u"106"_s),
        overdue,
        lineWith(u"试块编号"_s, overdue),
        lineWithWord(u"105"_s),
        lineWith(u"已逾期 10 天"_s),
        lineWithWord(u"103"_s),
        lineWith(u"已逾期 3 天"_s),
        lineWith(u"共 5 个：今天到期 3 个，已逾期 2 个"_s),
        lineWith(u"第 1 页 共 1 页"_s),
    };
    EXPECT_TRUE(inOrder(order)) << "lines in order: " << QDebug::toString(order).toStdString()
                                << "\n"
                                << lines.join(u'\n').toStdString();
    EXPECT_EQ(lineWithWord(u"102"_s), -1) << "a row due later is not on the sheet";

    const qsizetype first = lineWithWord(u"101"_s);
    EXPECT_EQ(lineWith(longLocation), -1) << "the long location does not fit one line";
    EXPECT_EQ(wordsOf(longLocation, first, lineWithWord(u"104"_s)), longLocation)
        << "wrapped over lines, every character printed";
    EXPECT_FALSE(lines.join(u'\n').contains(u'…'));
}

TEST_F(SheetPdf, PrintsEachRowsHoursInTheOrderTheyCloseAndMarksThosePassed) {
    useLabTimeZone();
    // At 8:00 on 2 March: 101's window runs from 1日13:05 to 3日05:05, 102's from 6:00 to
    // 10:00, 103's closed at 7:30, 104 has no hour.
    print({row("101", u"柱"_s, u"3月2日"),
           {"102", "2", gbk(u"梁"), gbk(u"2026年2月27日8时0分"), "3", gbk(u"3月2日")},
           {"103", "2", gbk(u"板"), gbk(u"2026年3月1日7时0分"), "1", gbk(u"3月2日")},
           row("104", u"墙"_s, u"3月2日", u"2026年2月2日")});
    const QList<qsizetype> order = {
        lineWith(u"试验时间窗"_s), lineWithWord(u"103"_s), lineWithWord(u"102"_s),
        lineWithWord(u"101"_s),    lineWithWord(u"104"_s),
    };
    EXPECT_TRUE(inOrder(order)) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(holds(lines.value(lineWithWord(u"103"_s)), u"06:30–07:30 已过"_s))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(holds(lines.value(lineWithWord(u"102"_s)), u"06:00–10:00"_s));
    EXPECT_TRUE(holds(lines.join(u'\n'), u"1日13:05–3日05:05"_s));
}

TEST_F(SheetPdf, ListsTheComingWeeksWindowsWithoutWorkingHoursAfterTheOverdueWithTheirDays) {
    useLabTimeZone();
    // At 8:00 on Monday 2 March: 201 is overdue; 202's window, Sat 7日 3:00 to 15:00, has no
    // working hour; 203's, Fri 6日 3:00 to 15:00, has; 204's, Sat 14日, is more than a week
    // ahead; 205, due today from 6:00 to 10:00, can be tested from 8:00 only; 206's, today
    // 18:30 to 19:30, has no working hour.
    const LabCalendar calendar;
    print({row("201", u"柱"_s, u"2月27日"),
           {"202", "2", gbk(u"梁"), gbk(u"2026年2月28日9时0分"), "7", gbk(u"3月7日")},
           {"203", "2", gbk(u"板"), gbk(u"2026年2月27日9时0分"), "7", gbk(u"3月6日")},
           {"204", "2", gbk(u"墙"), gbk(u"2026年3月7日9时0分"), "7", gbk(u"3月14日")},
           {"205", "2", gbk(u"梁"), gbk(u"2026年2月27日8时0分"), "3", gbk(u"3月2日")},
           {"206", "2", gbk(u"柱"), gbk(u"2026年3月1日19时0分"), "1", gbk(u"3月2日")}},
          calendar);
    const QString all = lines.join(u'\n');
    const qsizetype restDays = lineWith(u"未来 7 天须在休息或下班时间试压"_s);
    ASSERT_GE(restDays, 0) << all.toStdString();
    EXPECT_TRUE(
        inOrder({lineWithWord(u"205"_s), lineWithWord(u"201"_s), restDays, lineWithWord(u"202"_s)}))
        << all.toStdString();
    EXPECT_TRUE(holds(lines.value(lineWithWord(u"202"_s)), u"3月7日 03:00–15:00"_s))
        << all.toStdString();
    EXPECT_EQ(lineWithWord(u"203"_s), -1) << "a window with working hours is not listed";
    EXPECT_EQ(lineWithWord(u"204"_s), -1) << "more than a week ahead";
    // A row's window wraps onto its second line, beside the molding date's.
    const auto rowText = [this](const QString& number) {
        const qsizetype at = lineWithWord(number);
        return lines.value(at) + lines.value(at + 1);
    };
    EXPECT_TRUE(holds(rowText(u"205"_s), u"06:00–10:00（可试"_s) &&
                holds(rowText(u"205"_s), u"08:00–10:00）"_s))
        << all.toStdString();
    EXPECT_TRUE(holds(rowText(u"206"_s), u"18:30–19:30（无上"_s) &&
                holds(rowText(u"206"_s), u"班时间）"_s))
        << all.toStdString();
    EXPECT_TRUE(holds(all, u"未来 7 天须在休息或下班时间试压 1 个"_s)) << all.toStdString();
}

TEST_F(SheetPdf, TwoHundredRowsGoOverA4PagesEachWithTheColumnTitlesAndItsNumber) {
    std::vector<SpecimenRecord> rows;
    QStringList numbers;
    for (int n = 1; n <= 200; ++n) {
        numbers.append(u"R%1"_s.arg(n, 3, 10, QChar(u'0')));
        rows.push_back(row(numbers.last().toLatin1().constData(), u"柱"_s, u"3月2日"));
    }
    print(rows);
    const qsizetype count = pages.size();
    ASSERT_GT(count, 2);
    const QString info = popplerOutput(u"pdfinfo"_s, {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression(u"Pages: +%1\n"_s.arg(count))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(u"Page size: .*\\(A4\\)"_s)))
        << info.toStdString();

    QStringList printed;
    for (qsizetype page = 0; page < count; ++page) {
        SCOPED_TRACE(page + 1);
        const QStringList pageLines = pages[page].split(u'\n');
        qsizetype firstRow = -1;
        for (qsizetype at = 0; at < pageLines.size(); ++at) {
            for (const QString& word : tokens(pageLines[at])) {
                if (numbers.contains(word)) {
                    printed.append(word);
                    if (firstRow < 0)
                        firstRow = at;
                }
            }
        }
        ASSERT_GE(firstRow, 0) << "every page holds rows";
        for (const QString& title : kColumnTitles)
            EXPECT_TRUE(holds(pageLines.mid(0, firstRow).join(u'\n'), title))
                << title.toStdString();
        EXPECT_TRUE(holds(pages[page], u"第 %1 页 共 %2 页"_s.arg(page + 1).arg(count)));
        EXPECT_EQ(holds(pages[page], kTitle), page == 0);
    }
    EXPECT_EQ(printed, numbers) << "each row once, in list order";
    EXPECT_TRUE(holds(pages.last(), u"共 200 个：今天到期 200 个，已逾期 0 个"_s));
}

// What the print dialog chose: pages 2 to 3 of the sheet, twice, collated or not.
TEST_F(SheetPdf, PrintsThePageRangeAndTheCopiesChosenInThePrintDialog) {
    std::vector<SpecimenRecord> rows;
    for (int n = 1; n <= 200; ++n)
        rows.push_back(row(QByteArray::number(n).constData(), u"柱"_s, u"3月2日"));
    print(rows);
    const qsizetype count = pages.size();
    ASSERT_GT(count, 3);
    const struct {
        bool collated;
        QList<int> printed;
    } cases[] = {{true, {2, 3, 2, 3}}, {false, {2, 2, 3, 3}}};
    for (const auto& [collated, printed] : cases) {
        SCOPED_TRACE(collated);
        print(rows, {}, [&](QPrinter& printer) {
            printer.setFromTo(2, 3);
            printer.setCopyCount(2);
            printer.setCollateCopies(collated);
        });
        ASSERT_EQ(pages.size(), printed.size());
        for (qsizetype at = 0; at < pages.size(); ++at)
            EXPECT_TRUE(holds(pages[at], u"第 %1 页 共 %2 页"_s.arg(printed[at]).arg(count))) << at;
    }
}

TEST_F(SheetPdf, AWordTooLongForItsColumnAndARowTallerThanAPageArePrintedWhole) {
    const QString stems = u"甲乙丙丁戊己庚辛壬癸"_s;
    QString location;
    for (int n = 0; n < 2000; ++n)
        location += stems[n % stems.size()];
    // No place to break it.
    const QString letters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"_s;
    const QString word = letters + letters;
    print({row("1", location, u"3月2日"), row("2", word, u"2月28日")});
    ASSERT_GT(pages.size(), 2);
    EXPECT_EQ(wordsOf(stems, 0, lines.size()), location) << "the row goes on over the next pages";
    EXPECT_EQ(lineWith(word), -1);
    EXPECT_EQ(wordsOf(letters, 0, lines.size()), word) << "the word goes on over the next lines";
    for (qsizetype page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(page + 1);
        EXPECT_TRUE(holds(pages[page], u"试块编号"_s));
        EXPECT_TRUE(holds(pages[page], u"第 %1 页 共 %2 页"_s.arg(page + 1).arg(pages.size())));
    }
    EXPECT_TRUE(holds(pages.last(), u"已逾期 2 天"_s));
}

// Where WenQuanYi Zen Hei is installed, a search in the saved sheet finds the dates and words as
// printed: the text layer holds the ideographs themselves, not the radicals (⽇, ⼈, ⻚) that
// share their glyphs in Noto Sans CJK.
TEST_F(SheetPdf, InWenQuanYiZenHeiItsTextGivesTheIdeographsNotRadicals) {
    if (!QFontDatabase::families().contains(u"WenQuanYi Zen Hei"_s))
        GTEST_SKIP() << "WenQuanYi Zen Hei (fonts-wqy-zenhei) is not installed";
    print({row("1", u"试验人员日常"_s, u"3月2日")});
    EXPECT_TRUE(holds(text, kTitle)) << text.toStdString();
    EXPECT_TRUE(holds(text, u"3月2日"_s));
    EXPECT_TRUE(holds(text, u"试验人员日常"_s));
    EXPECT_TRUE(holds(text, u"第 1 页 共 1 页"_s));
    // The CJK radicals and the Kangxi radicals.
    const auto radical = std::find_if(text.begin(), text.end(), [](QChar c) {
        return c.unicode() >= 0x2E80 && c.unicode() <= 0x2FDF;
    });
    EXPECT_EQ(radical, text.end()) << QString(*radical).toStdString();
}

TEST_F(SheetPdf, NothingDueOrOverdueIsSaidOnAPageOfItsOwn) {
    print({row("1", u"柱"_s, u"3月30日"), row("2", u"梁"_s, u"7月85日")});
    ASSERT_EQ(pages.size(), 1);
    const QList<qsizetype> order = {lineWith(kTitle),
                                    lineWith(u"今天没有到期的试块，也没有逾期的试块。"_s),
                                    lineWith(u"第 1 页 共 1 页"_s)};
    EXPECT_TRUE(inOrder(order)) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lineWith(u"试块编号"_s), -1);
}

// Saved as a PDF from the preview, the sheet never goes over the register or a file beside it:
// nothing is written and the user is told, the file named. Any other file takes the sheet.
TEST(SheetToAFile, IsNeverWrittenOverTheProgramsOwnFiles) {
    QTemporaryDir dir;
    const QString store = dir.filePath(u"lq.vx"_s);
    const QByteArray register_ = "1---1---A---B---28---3\xD4\xC2"
                                 "2\xC8\xD5\r\n";
    for (const QString& name : {store, dir.filePath(u"已删除的试块记录.txt"_s)}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(register_) == register_.size());
    }
    RecordTable table;
    const FixedClock clock{{2026, 3, 2, 8, 0, 0}};
    const PressSheet sheet = pressSheet(DueStateModel(table, clock), wallSeconds(clock.now));
    const struct {
        QString file;
        bool printed;
    } cases[] = {{store, false},
                 {dir.filePath(u"已删除的试块记录.txt"_s), false},
                 {dir.filePath(u"lq.vx.lock"_s), false},
                 {dir.filePath(u"今日试压单.pdf"_s), true}};
    for (const auto& [file, printed] : cases) {
        SCOPED_TRACE(file.toStdString());
        FakeInformer informer;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        setUpSheetPrinter(printer);
        EXPECT_EQ(printPressSheetSparingProgramFiles(sheet, printer, store, informer), printed);
        QFile after(file);
        const QByteArray bytes = after.open(QIODevice::ReadOnly) ? after.readAll() : "<missing>";
        if (printed) {
            EXPECT_TRUE(informer.shown.isEmpty());
            EXPECT_TRUE(bytes.startsWith("%PDF"));
            continue;
        }
        ASSERT_EQ(informer.shown.size(), 1);
        EXPECT_EQ(informer.shown[0].text, programFileRefusal(file));
        EXPECT_EQ(bytes, file.endsWith(u".lock"_s) ? QByteArray("<missing>") : register_);
    }
}

} // namespace
