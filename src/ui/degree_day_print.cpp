#include "ui/degree_day_print.h"

#include "records/gbk_text.h"
#include "ui/modal_dialog.h"
#include "ui/printed_pages.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kMarginMm = 15;

QFont formFont(qreal points) {
    QFont font;
    font.setFamilies({u"Noto Sans CJK SC"_s, u"Microsoft YaHei"_s, u"SimHei"_s, u"SimSun"_s});
    font.setPointSizeF(points);
    // As on the press sheet: shaped digits after a letter lose their text in a saved PDF.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QString dayWords(const QDate& day) {
    return day.isValid() ? u"%1年%2月%3日"_s.arg(day.year()).arg(day.month()).arg(day.day())
                         : QString();
}

QString temperatureWords(qint64 tenths) {
    const qint64 magnitude = tenths < 0 ? -tenths : tenths;
    return (tenths < 0 ? u"-"_s : QString()) + QString::number(magnitude / 10) + u'.' +
           QString::number(magnitude % 10);
}

QString cell(const QString& text) {
    return u"<td>"_s + text.toHtmlEscaped() + u"</td>"_s;
}

QString headRow(const QStringList& titles) {
    QString row = u"<thead><tr>"_s;
    for (const QString& title : titles)
        row += u"<th>"_s + title.toHtmlEscaped() + u"</th>"_s;
    return row + u"</tr></thead>"_s;
}

QString temperatureRecord(const DegreeDayForms& forms) {
    QString html = u"<h2>同条件养护试件温度记录</h2>"
                   u"<p>日平均温度为 2、8、14、20 时读数的平均值；0 ℃ 及以下的日子不计入累计。</p>"
                   u"<table width=\"100%\">"_s +
                   headRow({u"日期"_s, u"2时"_s, u"8时"_s, u"14时"_s, u"20时"_s, u"日平均（℃）"_s,
                            u"累计（℃·d）"_s, u"达到的试块"_s});
    for (const TemperatureFormDay& day : forms.days) {
        html += u"<tr>"_s + cell(dayWords(day.day));
        for (std::size_t at = 0; at < kReadingHours.size(); ++at)
            html += cell(day.readings ? temperatureWords((*day.readings)[at]) : QString());
        html += cell(day.meanTenths ? temperatureWords(*day.meanTenths) : u"缺测"_s);
        html += cell(temperatureWords(day.runningSumTenths));
        QStringList reached;
        for (const QByteArray& number : day.reached)
            reached.append(fromGbk(number));
        html += cell(reached.join(u"、"_s)) + u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

QString equivalentAgeTable(const DegreeDayForms& forms) {
    QString html = u"<h2 style=\"page-break-before: always\">同条件养护试件等效龄期计算表</h2>"
                   u"<table width=\"100%\">"_s +
                   headRow({u"编号"_s, u"部位"_s, u"成型日期"_s, u"累计目标（℃·d）"_s,
                            u"达到日期"_s, u"龄期（天）"_s});
    for (const EquivalentAgeRow& group : forms.groups) {
        const bool reached = group.reachedOn.isValid();
        html += u"<tr>"_s + cell(fromGbk(group.number)) + cell(fromGbk(group.location)) +
                cell(dayWords(group.moldedOn)) + cell(QString::number(group.total)) +
                cell(reached ? dayWords(group.reachedOn) : u"未达到"_s) +
                cell(reached ? QString::number(group.days) : QString()) + u"</tr>"_s;
    }
    return html + u"</table>"_s;
}

} // namespace

void setUpDegreeDayPrinter(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
}

void printDegreeDayForms(const DegreeDayForms& forms, QPrinter& printer) {
    QTextDocument document;
    document.documentLayout()->setPaintDevice(&printer);
    document.setDefaultFont(formFont(10));
    document.setDefaultStyleSheet(u"table { border-collapse: collapse; }"
                                  u"th, td { border: 1px solid black; padding: 2px 6px; }"_s);
    document.setHtml(u"<html><body>"_s + temperatureRecord(forms) + equivalentAgeTable(forms) +
                     u"</body></html>"_s);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    const QFont footerFont = formFont(9);
    const qreal footerHeight = QFontMetricsF(footerFont, &printer).lineSpacing() * 2;
    const QSizeF body(page.width(), page.height() - footerHeight);
    document.setPageSize(body);
    const int pages = document.pageCount();
    QPainter painter(&printer);
    printChosenPages(printer, pages, [&](int at) {
        painter.save();
        painter.translate(0, -at * body.height());
        document.drawContents(&painter, QRectF(QPointF(0, at * body.height()), body));
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(QRectF(0, body.height(), page.width(), footerHeight), Qt::AlignCenter,
                         u"第 %1 页 共 %2 页"_s.arg(at + 1).arg(pages));
    });
}

void previewDegreeDayForms(const DegreeDayForms& forms, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    setUpDegreeDayPrinter(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(u"打印同条件养护温度记录"_s);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&forms](QPrinter* target) { printDegreeDayForms(forms, *target); });
    execGivingFocusBack(preview);
}
