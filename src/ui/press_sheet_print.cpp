#include "ui/press_sheet_print.h"

#include "records/gbk_text.h"
#include "records/program_files.h"
#include "ui/modal_dialog.h"
#include "ui/printed_pages.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kMarginMm = 12;
constexpr qreal kPaddingMm = 1.2;
// Room enough to write a load or a name by hand.
constexpr qreal kRowMinimumMm = 9;
constexpr qreal kPenMm = 0.25;

// Thirteen columns: the row's six cells, the hours its test counts in, the breaking loads of
// the three cubes of a group, the strength, the tester and notes; their shares of the width,
// in millimetres of an A4 page across.
constexpr int kSheetColumns = 13;
constexpr std::array<qreal, kSheetColumns> kColumnShares = {17, 12, 29, 33, 11, 30, 36,
                                                            17, 17, 17, 18, 18, 18};
constexpr int kWindowColumn = kColumnCount;
constexpr int kFirstLoad = kWindowColumn + 1;
constexpr int kLoads = 3;

QFont sheetFont(qreal points, bool bold) {
    QFont font;
    // A CJK face first, so that every line of a cell has the same height. Qt's PDF writer
    // tells each glyph's text by the lowest code point that the font draws with it; Noto Sans
    // CJK draws the Kangxi radicals with the ideographs' glyphs, so a saved sheet's 日 read
    // back as ⽇ and a search for 3月2日 found nothing. WenQuanYi Zen Hei has no such sharing.
    font.setFamilies({u"WenQuanYi Zen Hei"_s, u"Noto Sans CJK SC"_s, u"Microsoft YaHei"_s,
                      u"SimHei"_s, u"SimSun"_s});
    font.setPointSizeF(points);
    font.setBold(bold);
    // Latin and Chinese need no shaping. Shaped, the digits after a letter (R001) took glyphs
    // outside the font's character map, which a saved PDF then could not give back as text.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

// A text broken into lines of one width: between words where it can, inside a word too long
// for a line, and at the text's own line breaks. Every line stands one step below the one
// before, so that the lines of a row's cells stand level and a row can be cut between two.
class WrappedText {
public:
    WrappedText(QString text, const QFont& font, QPaintDevice& device, qreal width,
                Qt::Alignment alignment = Qt::AlignLeft)
        : step_(QFontMetricsF(font, &device).lineSpacing()) {
        text.replace(u"\r\n"_s, QChar(QChar::LineSeparator));
        text.replace(u'\r', QChar::LineSeparator);
        text.replace(u'\n', QChar::LineSeparator);
        layout_ = std::make_shared<QTextLayout>(text, font, &device);
        QTextOption option(alignment);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_->setTextOption(option);
        layout_->beginLayout();
        for (QTextLine line = layout_->createLine(); line.isValid(); line = layout_->createLine()) {
            line.setLineWidth(width);
            line.setPosition({0, line.lineNumber() * step_});
        }
        layout_->endLayout();
    }

    int lineCount() const { return layout_->lineCount(); }
    qreal height() const { return lineCount() * step_; }

    // Draws the lines from `first` up to `last`, line `first` at the top.
    void draw(QPainter& painter, const QPointF& topLeft, int first, int last) const {
        const QPointF origin = topLeft - QPointF(0, first * step_);
        for (int line = first; line < std::min(last, lineCount()); ++line)
            layout_->lineAt(line).draw(&painter, origin);
    }
    void draw(QPainter& painter, const QPointF& topLeft) const {
        draw(painter, topLeft, 0, lineCount());
    }

private:
    qreal step_;
    // Shared: a layout cannot be copied.
    std::shared_ptr<QTextLayout> layout_;
};

struct TextBlock {
    WrappedText text;
    qreal spaceAbove;
    qreal height() const { return spaceAbove + text.height(); }
};

// A title over the column titles: one column, or the three loads' together.
struct ColumnTitle {
    int first;
    int last;
    // Over both lines of the titles, or on the upper or the lower one.
    enum Place { Both, Upper, Lower } place;
    WrappedText text;
};

struct RowLayout {
    // The row's six cells, in the columns of the list, then its window.
    std::vector<WrappedText> cells;
    int lines = 0;
};

// Where a piece of the sheet stands on a page: a text block, the column titles, or lines
// [firstLine, lastLine) of a row.
struct Placed {
    enum Kind { Block, Titles, Row } kind;
    qreal top;
    int index = 0;
    int firstLine = 0;
    int lastLine = 0;
};

// The sheet is laid out by hand. A QTextDocument table would repeat the column titles on
// every page and could be printed page by page with 第 N 页 共 M 页, but it has no way to keep
// a section's heading with its titles and first row or the count with the last row, nor to
// give a row the height a load written by hand needs; and it cuts a tall row where its own
// layout falls, where here a row is cut between two lines so that its cells stand level.
class SheetLayout {
public:
    SheetLayout(const PressSheet& sheet, QPrinter& printer);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    void paintPage(QPainter& painter, int page) const;

private:
    qreal mm(qreal millimetres) const { return millimetres * dotsPerMm_; }
    void layOutColumnTitles(const PressSheet& sheet);
    TextBlock block(const QString& text, const QFont& font, qreal spaceAbove,
                    Qt::Alignment alignment = Qt::AlignLeft) const;
    RowLayout rowLayout(const SheetRow& row) const;
    qreal rowHeight(int lines) const;
    void paginate(const PressSheet& sheet);

    void paintColumnTitles(QPainter& painter, qreal top) const;
    void paintRow(QPainter& painter, const Placed& placed) const;

    qreal dotsPerMm_;
    QSizeF page_;
    QPaintDevice& device_;
    QFont body_;
    // The height of a line of a row.
    qreal bodyStep_;
    std::array<qreal, kSheetColumns + 1> edges_{};
    std::vector<TextBlock> blocks_;
    std::vector<ColumnTitle> titles_;
    qreal upperTitles_ = 0;
    qreal lowerTitles_ = 0;
    std::vector<RowLayout> rows_;
    std::vector<std::vector<Placed>> pages_;
    QFont footerFont_;
};

SheetLayout::SheetLayout(const PressSheet& sheet, QPrinter& printer)
    : dotsPerMm_(printer.resolution() / 25.4),
      page_(printer.pageLayout().paintRectPixels(printer.resolution()).size()), device_(printer),
      body_(sheetFont(10, false)), bodyStep_(QFontMetricsF(body_, &printer).lineSpacing()),
      footerFont_(sheetFont(9, false)) {
    const qreal shares = std::accumulate(kColumnShares.begin(), kColumnShares.end(), 0.0);
    for (int column = 0; column < kSheetColumns; ++column)
        edges_[column + 1] = edges_[column] + page_.width() * kColumnShares[column] / shares;
    layOutColumnTitles(sheet);
    paginate(sheet);
}

TextBlock SheetLayout::block(const QString& text, const QFont& font, qreal spaceAbove,
                             Qt::Alignment alignment) const {
    return {WrappedText(text, font, device_, page_.width(), alignment), spaceAbove};
}

void SheetLayout::layOutColumnTitles(const PressSheet& sheet) {
    const QFont font = sheetFont(9, true);
    const auto add = [&](int first, int last, ColumnTitle::Place place, const QString& text) {
        const qreal width = edges_[last + 1] - edges_[first] - 2 * mm(kPaddingMm);
        titles_.push_back(
            {first, last, place, WrappedText(text, font, device_, width, Qt::AlignHCenter)});
    };
    for (int column = 0; column < kColumnCount; ++column)
        add(column, column, ColumnTitle::Both, sheet.columnTitles[column]);
    add(kWindowColumn, kWindowColumn, ColumnTitle::Both, u"试验时间窗"_s);
    add(kFirstLoad, kFirstLoad + kLoads - 1, ColumnTitle::Upper, u"破坏荷载（kN）"_s);
    for (int cube = 0; cube < kLoads; ++cube)
        add(kFirstLoad + cube, kFirstLoad + cube, ColumnTitle::Lower, QString::number(cube + 1));
    add(kFirstLoad + kLoads, kFirstLoad + kLoads, ColumnTitle::Both, u"强度（MPa）"_s);
    add(kFirstLoad + kLoads + 1, kFirstLoad + kLoads + 1, ColumnTitle::Both, u"试验人"_s);
    add(kFirstLoad + kLoads + 2, kFirstLoad + kLoads + 2, ColumnTitle::Both, u"备注"_s);

    qreal both = 0;
    for (const ColumnTitle& title : titles_) {
        const qreal height = title.text.height() + 2 * mm(kPaddingMm);
        qreal& line = title.place == ColumnTitle::Upper   ? upperTitles_
                      : title.place == ColumnTitle::Lower ? lowerTitles_
                                                          : both;
        line = std::max(line, height);
    }
    upperTitles_ = std::max(upperTitles_, both - lowerTitles_);
}

RowLayout SheetLayout::rowLayout(const SheetRow& row) const {
    RowLayout layout;
    for (const Column column : kColumns) {
        QString text = fromGbk(row.cells[column]);
        if (column == Column::DueDate && !row.overdue.isEmpty())
            text += QChar(QChar::LineSeparator) + row.overdue;
        const int at = columnIndex(column);
        layout.cells.emplace_back(text, body_, device_,
                                  edges_[at + 1] - edges_[at] - 2 * mm(kPaddingMm));
        layout.lines = std::max(layout.lines, layout.cells.back().lineCount());
    }
    layout.cells.emplace_back(row.window, body_, device_,
                              edges_[kWindowColumn + 1] - edges_[kWindowColumn] -
                                  2 * mm(kPaddingMm));
    layout.lines = std::max(layout.lines, layout.cells.back().lineCount());
    return layout;
}

qreal SheetLayout::rowHeight(int lines) const {
    return lines * bodyStep_ + 2 * mm(kPaddingMm);
}

void SheetLayout::paginate(const PressSheet& sheet) {
    const QFont heading = sheetFont(12, true);
    const qreal bottom =
        page_.height() - QFontMetricsF(footerFont_, &device_).lineSpacing() - mm(3);
    const qreal titles = upperTitles_ + lowerTitles_;

    pages_.emplace_back();
    qreal y = 0;
    // A page holding nothing yet but, perhaps, the column titles again.
    bool fresh = true;
    const auto place = [&](Placed placed, qreal height) {
        placed.top = y;
        pages_.back().push_back(placed);
        y += height;
        fresh = false;
    };
    const auto placeBlock = [&](int index) {
        place({Placed::Block, 0, index}, blocks_[index].height());
    };
    const auto newPage = [&](bool withTitles) {
        pages_.emplace_back();
        y = 0;
        if (withTitles)
            place({Placed::Titles, 0}, titles);
        fresh = true;
    };
    // Goes on to a new page when what must stay together does not fit on this one and would
    // fit on the next; what fits on no page starts where it is.
    const auto keepTogether = [&](qreal height, bool withTitles) {
        if (!fresh && y + height > bottom && height <= bottom - (withTitles ? titles : 0))
            newPage(withTitles);
    };

    blocks_.push_back(block(sheet.title, sheetFont(16, true), 0, Qt::AlignHCenter));
    placeBlock(0);
    const auto addBlock = [&](const QString& text, const QFont& font, qreal spaceAbove) {
        blocks_.push_back(block(text, font, spaceAbove));
        return static_cast<int>(blocks_.size()) - 1;
    };
    const int count = addBlock(sheet.count, body_, mm(3));
    if (sheet.sections.isEmpty()) {
        const int nothing = addBlock(sheet.nothingListed, body_, mm(6));
        keepTogether(blocks_[nothing].height() + blocks_[count].height(), false);
        placeBlock(nothing);
    }
    for (qsizetype section = 0; section < sheet.sections.size(); ++section) {
        const SheetSection& part = sheet.sections[section];
        const bool lastSection = section + 1 == sheet.sections.size();
        const int headingBlock = addBlock(part.heading, heading, mm(5));
        if (part.rows.isEmpty()) {
            const int noRows = addBlock(part.noRows, body_, mm(1));
            keepTogether(blocks_[headingBlock].height() + blocks_[noRows].height() +
                             (lastSection ? blocks_[count].height() : 0),
                         false);
            placeBlock(headingBlock);
            placeBlock(noRows);
            continue;
        }
        for (qsizetype row = 0; row < part.rows.size(); ++row) {
            rows_.push_back(rowLayout(part.rows[row]));
            const int index = static_cast<int>(rows_.size()) - 1;
            const int lines = rows_.back().lines;
            const bool first = row == 0;
            const bool last = lastSection && row + 1 == part.rows.size();
            keepTogether(std::max(rowHeight(lines), mm(kRowMinimumMm)) +
                             (first ? blocks_[headingBlock].height() + titles : 0) +
                             (last ? blocks_[count].height() : 0),
                         !first);
            if (first) {
                placeBlock(headingBlock);
                place({Placed::Titles, 0}, titles);
            }
            // Lines that do not fit go on over the next page, under the column titles again.
            // The count stays with the last row.
            const qreal limit = bottom - (last ? blocks_[count].height() : 0);
            for (int line = 0;;) {
                const qreal whole = std::max(rowHeight(lines - line), mm(kRowMinimumMm));
                const int fitting = static_cast<int>((limit - y - 2 * mm(kPaddingMm)) / bodyStep_);
                if (y + whole <= limit || (fresh && fitting < 1)) {
                    place({Placed::Row, 0, index, line, lines}, whole);
                    break;
                }
                if (fitting >= 1) {
                    place({Placed::Row, 0, index, line, line + fitting}, rowHeight(fitting));
                    line += fitting;
                }
                newPage(true);
            }
        }
    }
    placeBlock(count);
}

void SheetLayout::paintColumnTitles(QPainter& painter, qreal top) const {
    for (const ColumnTitle& title : titles_) {
        const qreal upper = title.place == ColumnTitle::Lower ? top + upperTitles_ : top;
        const qreal lower = title.place == ColumnTitle::Upper ? top + upperTitles_
                                                              : top + upperTitles_ + lowerTitles_;
        const QRectF cell(QPointF(edges_[title.first], upper),
                          QPointF(edges_[title.last + 1], lower));
        painter.fillRect(cell, QColor(232, 232, 232));
        painter.drawRect(cell);
        title.text.draw(
            painter, {cell.left() + mm(kPaddingMm), cell.center().y() - title.text.height() / 2});
    }
}

void SheetLayout::paintRow(QPainter& painter, const Placed& placed) const {
    const RowLayout& row = rows_[placed.index];
    const int lines = placed.lastLine - placed.firstLine;
    qreal height = rowHeight(lines);
    if (placed.lastLine == row.lines)
        height = std::max(height, mm(kRowMinimumMm));
    for (int column = 0; column < kSheetColumns; ++column) {
        const QRectF cell(QPointF(edges_[column], placed.top),
                          QPointF(edges_[column + 1], placed.top + height));
        painter.drawRect(cell);
        if (column <= kWindowColumn)
            row.cells[column].draw(painter,
                                   cell.topLeft() + QPointF(mm(kPaddingMm), mm(kPaddingMm)),
                                   placed.firstLine, placed.lastLine);
    }
}

void SheetLayout::paintPage(QPainter& painter, int page) const {
    painter.setPen(QPen(Qt::black, mm(kPenMm)));
    for (const Placed& placed : pages_[page]) {
        switch (placed.kind) {
        case Placed::Block: {
            const TextBlock& text = blocks_[placed.index];
            text.text.draw(painter, {0, placed.top + text.spaceAbove});
            break;
        }
        case Placed::Titles:
            paintColumnTitles(painter, placed.top);
            break;
        case Placed::Row:
            paintRow(painter, placed);
            break;
        }
    }
    const WrappedText footer(u"第 %1 页 共 %2 页"_s.arg(page + 1).arg(pageCount()), footerFont_,
                             device_, page_.width(), Qt::AlignHCenter);
    footer.draw(painter, {0, page_.height() - footer.height()});
}

} // namespace

void setUpSheetPrinter(QPrinter& printer) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
}

void printPressSheet(const PressSheet& sheet, QPrinter& printer) {
    const SheetLayout layout(sheet, printer);
    QPainter painter(&printer);
    printChosenPages(printer, layout.pageCount(),
                     [&](int page) { layout.paintPage(painter, page); });
}

bool printPressSheetSparingProgramFiles(const PressSheet& sheet, QPrinter& printer,
                                        const QString& storeFile, Informer& informer) {
    // Checked before a painter opens the printer: that is when the file is created.
    const QString file = printer.outputFileName();
    if (!file.isEmpty() && isProgramFile(file, storeFile)) {
        informer.notify(programFileRefusal(file));
        return false;
    }
    printPressSheet(sheet, printer);
    return true;
}

void previewPressSheet(const PressSheet& sheet, const QString& storeFile, Informer& informer,
                       QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    setUpSheetPrinter(printer);
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(u"打印今日试压单"_s);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* target) {
                         printPressSheetSparingProgramFiles(sheet, *target, storeFile, informer);
                     });
    execGivingFocusBack(preview);
}
