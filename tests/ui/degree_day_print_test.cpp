#include "ui/degree_day_print.h"

#include "artifacts.h"
#include "fakes.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString pdfText(const QString& pdf) {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    const bool ran = process.waitForFinished(60'000) &&
                     process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    EXPECT_TRUE(ran) << "pdftotext (poppler-utils) did not run";
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    // Qt's PDF writer names some ideographs' glyphs by the radicals that share them.
    for (QChar& c : text)
        if (c.unicode() >= 0x2F00 && c.unicode() <= 0x2FDF)
            c = QString(c).normalized(QString::NormalizationForm_KC).at(0);
    return text.replace(QChar(0x2EDA), u'页');
}

QString unspaced(QString text) {
    return text.remove(QRegularExpression(u"\\s"_s));
}

void addRow(RecordTable& table, const char* number, const char16_t* location,
            const char16_t* molded, const char16_t* age) {
    const int row = table.appendRow();
    table.setCell(row, Column::Number, number);
    table.setCell(row, Column::Location, gbk(location));
    table.setCell(row, Column::MoldingDate, gbk(molded));
    table.setCell(row, Column::Age, gbk(age));
}

// Two groups, 60 days of record (more than a page), one day missing, one with its readings.
class DegreeDayPdf : public testing::Test {
protected:
    void SetUp() override {
        RecordTable table;
        addRow(table, "G1", u"三层顶板", u"2026年4月1日9时", u"600℃·d");
        addRow(table, "G2", u"四层柱", u"2026年4月20日9时", u"600℃·d");
        addRow(table, "S3", u"梁", u"2026年4月1日9时", u"28");
        TemperatureRecord record;
        for (QDate day(2026, 4, 1); day <= QDate(2026, 5, 30); day = day.addDays(1)) {
            if (day != QDate(2026, 5, 10))
                record.setDay({day, 200, std::nullopt});
        }
        record.setDay({QDate(2026, 4, 2), 205, DayReadings{150, 180, 270, 220}});
        const QString pdf = dir.filePath(u"degree-day-forms.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        setUpDegreeDayPrinter(printer);
        printDegreeDayForms(degreeDayForms(table, record, QDate(2026, 5, 30)), printer);
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
        pages = pdfText(pdf).split(u'\f');
        // Kept for a look at the forms as printed.
        keepAsArtifact(pdf, u"degree-day-forms.pdf"_s);
        // A page at the least, and the nothing after the last page's form feed.
        ASSERT_GE(pages.size(), 2);
        ASSERT_EQ(pages.takeLast(), QString());
    }

    QTemporaryDir dir;
    QStringList pages;
};

TEST_F(DegreeDayPdf, TheRecordGivesEachDayItsReadingsMeanAndRunningSum) {
    ASSERT_GE(pages.size(), 3);
    const QString first = unspaced(pages[0]);
    EXPECT_TRUE(first.contains(u"同条件养护试件温度记录"_s));
    EXPECT_TRUE(first.contains(u"日期2时8时14时20时日平均（℃）累计（℃·d）达到的试块"_s));
    EXPECT_TRUE(first.contains(u"2026年4月1日20.020.0"_s));
    EXPECT_TRUE(first.contains(u"2026年4月2日15.018.027.022.020.540.5"_s));
    // G1 reaches 600 on its 30th day, 30 April (20.5 on 2 April puts it there no sooner).
    EXPECT_TRUE(unspaced(pages.join(QString())).contains(u"2026年4月30日20.0600.5G1"_s));
    EXPECT_TRUE(unspaced(pages.join(QString())).contains(u"2026年5月10日缺测"_s));
}

TEST_F(DegreeDayPdf, TheEquivalentAgeTableStartsOnItsOwnPageWithEachGroup) {
    const QString last = unspaced(pages.constLast());
    EXPECT_TRUE(last.contains(u"同条件养护试件等效龄期计算表"_s));
    EXPECT_TRUE(last.contains(u"编号部位成型日期累计目标（℃·d）达到日期龄期（天）"_s));
    EXPECT_TRUE(last.contains(u"G1三层顶板2026年4月1日6002026年4月30日30"_s));
    // G2 from 20 April: the missing 10 May stops its sum short of 600.
    EXPECT_TRUE(last.contains(u"G2四层柱2026年4月20日600未达到"_s));
    EXPECT_FALSE(last.contains(u"S3"_s)) << "a group in days is no same-condition group";
    EXPECT_FALSE(unspaced(pages.constFirst()).contains(u"等效龄期计算表"_s));
}

TEST_F(DegreeDayPdf, EveryPageIsNumberedOfTheirCount) {
    for (int at = 0; at < pages.size(); ++at)
        EXPECT_TRUE(unspaced(pages[at]).contains(u"第%1页共%2页"_s.arg(at + 1).arg(pages.size())))
            << "page " << at + 1;
}

} // namespace
