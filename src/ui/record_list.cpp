#include "ui/record_list.h"

#include "ui/column_widths.h"
#include "ui/due_mark.h"
#include "ui/record_delegate.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Paints no row panel: the list has no alternating rows, so the panel would only spread the
// selection across the whole row, and the delegate marks the first cell alone. A pressed
// column title is drawn pushed in, like a pressed button, where the desktop's style would
// draw it as if untouched.
class RecordListStyle : public QProxyStyle {
    Q_OBJECT

public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_PanelItemViewRow)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        QProxyStyle::drawControl(element, option, painter, widget);
        if (element == CE_HeaderSection && (option->state & State_Sunken)) {
            QColor shade = option->palette.color(QPalette::Dark);
            shade.setAlpha(96);
            painter->fillRect(option->rect, shade);
        }
    }
};

// Measures its titles in the font they are drawn in. The base class measures them in
// bold, for highlighted sections, which this list never shows; loading the bold faces for
// that cost a noticeable part of the program's start.
class TitleHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit TitleHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    QSize sectionSizeFromContents(int section) const override {
        QStyleOptionHeader option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, section);
        return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
    }
};

} // namespace

RecordList::RecordList(QAbstractItemModel& model, QWidget* parent) : QTableView(parent) {
    setHorizontalHeader(new TitleHeader(this));
    setModel(&model);
    auto* delegate = new RecordDelegate(this);
    connect(delegate, &RecordDelegate::numberEdited, this, &RecordList::numberEdited);
    setItemDelegate(delegate);
    auto* style = new RecordListStyle;
    style->setParent(this);
    setStyle(style);
    horizontalHeader()->setStyle(style);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setEditTriggers(SelectedClicked);
    setFocusPolicy(Qt::ClickFocus);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);

    QHeaderView* header = horizontalHeader();
    header->setSectionsMovable(false);
    // Titles press like buttons; a list that selects whole rows selects nothing on a press,
    // and without sorting the rows stay in their order.
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::white);
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void RecordList::keyPressEvent(QKeyEvent* event) {
    // The space bar ticks the focused row from whichever of its cells is current; the view
    // would only toggle a check box in the current cell itself.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
        currentIndex().isValid()) {
        const QModelIndex box = model()->index(currentIndex().row(), 0);
        const bool ticked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        model()->setData(box, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        return;
    }
    QTableView::keyPressEvent(event);
}

void RecordList::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        fitColumns();
}

void RecordList::fitColumns() {
    using Features = QStyleOptionViewItem::ViewItemFeature;
    // Overdue and today's dates are bold, behind their mark.
    QFont bold = font();
    bold.setBold(true);
    const QSize mark =
        dueMarkPixmap(DueMark::Triangle, Qt::black, font()).deviceIndependentSize().toSize();
    const ColumnNeeds needs{
        .number = neededWidth(Column::Number, u"0001"_s, font(), Features::HasCheckIndicator),
        .groups = neededWidth(Column::Groups, u"12"_s, font()),
        .location = neededWidth(Column::Location, {}, font()),
        .moldingWhole = neededWidth(Column::MoldingDate, u"2026年12月10日 16:30"_s, font()),
        .moldingToTheHour = neededWidth(Column::MoldingDate, u"2026年12月10日16时…"_s, font()),
        .age = neededWidth(Column::Age, u"600℃·d"_s, font()),
        .dueDate =
            neededWidth(Column::DueDate, u"2027年12月28日"_s, bold, Features::HasDecoration, mark),
    };
    // The room stays the same whether or not the rows need the scroll bar, so that the
    // columns do not move when it comes.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    const ColumnWidths widths = columnWidths(needs, room);
    for (int column = 0; column < kColumnCount; ++column)
        horizontalHeader()->resizeSection(column, widths[column]);
}

int RecordList::neededWidth(Column column, const QString& text, const QFont& font,
                            QStyleOptionViewItem::ViewItemFeatures features,
                            QSize decoration) const {
    QStyleOptionViewItem cell;
    initViewItemOption(&cell);
    cell.font = font;
    cell.fontMetrics = QFontMetrics(font);
    cell.text = text;
    cell.features = features | QStyleOptionViewItem::HasDisplay;
    cell.decorationSize = decoration;
    const int grid = showGrid() ? 1 : 0;
    return std::max(style()->sizeFromContents(QStyle::CT_ItemViewItem, &cell, {}, this).width() +
                        grid,
                    horizontalHeader()->sectionSizeHint(columnIndex(column)));
}

void RecordList::discardEdit() {
    if (QWidget* editor = indexWidget(currentIndex()))
        closeEditor(editor, QAbstractItemDelegate::NoHint);
}

#include "record_list.moc"
