#include "ui/lab_calendar_dialog.h"

#include "records/store_messages.h"
#include "ui/modal_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTimeEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A light shade, under which black text keeps a contrast far above 4.5:1.
constexpr QColor kRestShade(250, 222, 218);
constexpr QColor kFrame(150, 30, 30);

const char16_t* const kWeekdayNames[] = {u"星期一", u"星期二", u"星期三", u"星期四",
                                         u"星期五", u"星期六", u"星期日"};

} // namespace

CalendarDayLook calendarDayLook(const LabCalendar& calendar, const QDate& date) {
    const auto marked = calendar.marked.constFind(date);
    if (marked == calendar.marked.cend())
        return calendar.isRestWeekday(date.dayOfWeek()) ? CalendarDayLook::Rest
                                                        : CalendarDayLook::Working;
    return *marked == LabCalendar::DayKind::Rest ? CalendarDayLook::MarkedRest
                                                 : CalendarDayLook::MarkedWork;
}

void paintCalendarDay(QPainter& painter, const QRect& cell, const QDate& date, CalendarDayLook look,
                      const QPalette& palette, bool selected, bool otherMonth) {
    const bool rest = look == CalendarDayLook::Rest || look == CalendarDayLook::MarkedRest;
    const bool marked = look == CalendarDayLook::MarkedRest || look == CalendarDayLook::MarkedWork;
    painter.save();
    painter.fillRect(cell, selected ? palette.highlight().color()
                           : rest   ? kRestShade
                                    : palette.base().color());
    const QColor text = selected     ? palette.highlightedText().color()
                        : otherMonth ? palette.placeholderText().color()
                                     : palette.text().color();
    painter.setPen(text);
    painter.drawText(cell, Qt::AlignCenter, QString::number(date.day()));
    if (rest || look == CalendarDayLook::MarkedWork) {
        QFont small = painter.font();
        small.setPixelSize(std::max(8, std::min(cell.width(), cell.height()) / 4));
        painter.setFont(small);
        painter.drawText(cell.adjusted(2, 1, -2, -1), Qt::AlignTop | Qt::AlignRight,
                         rest ? u"休"_s : u"班"_s);
    }
    if (marked) {
        painter.setPen(QPen(selected ? text : kFrame, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
    }
    painter.restore();
}

LabCalendarView::LabCalendarView(const LabCalendar& calendar, QWidget* parent)
    : QCalendarWidget(parent), calendar_(calendar) {
    setObjectName(u"labCalendarView"_s);
    setFirstDayOfWeek(Qt::Monday);
    setGridVisible(true);
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // The rule's weekend colours would say rest where the lab works.
    QTextCharFormat plain;
    plain.setForeground(palette().text());
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        setWeekdayTextFormat(Qt::DayOfWeek(day), plain);
}

void LabCalendarView::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    paintCalendarDay(*painter, rect, date, calendarDayLook(calendar_, date), palette(),
                     date == selectedDate(), date.month() != monthShown());
}

LabCalendarDialog::LabCalendarDialog(const LabCalendar& calendar, const QDate& today,
                                     QWidget* parent)
    : QDialog(parent), chosen_(calendar) {
    setWindowTitle(u"休息日与上班时间"_s);

    view_ = new LabCalendarView(chosen_, this);
    view_->setSelectedDate(today);
    connect(view_, &QCalendarWidget::clicked, this, &LabCalendarDialog::toggle);
    // The space bar reaches the month's table, not the calendar widget.
    if (auto* table = view_->findChild<QAbstractItemView*>())
        table->installEventFilter(this);

    auto* weekdays = new QGroupBox(u"每周休息"_s, this);
    auto* weekdayLayout = new QVBoxLayout(weekdays);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        auto* box = new QCheckBox(QString::fromUtf16(kWeekdayNames[day - 1]), weekdays);
        box->setObjectName(u"restWeekday%1"_s.arg(day));
        box->setChecked(chosen_.isRestWeekday(day));
        connect(box, &QCheckBox::toggled, this, [this, day](bool rest) {
            chosen_.restWeekdays[day - 1] = rest;
            view_->redraw();
        });
        weekdayLayout->addWidget(box);
    }

    auto* hours = new QGroupBox(u"上班时间"_s, this);
    auto* hoursLayout = new QHBoxLayout(hours);
    const auto addTime = [&](const char16_t* name, QTime initial, QTime LabCalendar::*field) {
        auto* edit = new QTimeEdit(initial, hours);
        edit->setObjectName(QString::fromUtf16(name));
        edit->setDisplayFormat(u"H:mm"_s);
        connect(edit, &QTimeEdit::timeChanged, this, [this, field](QTime time) {
            chosen_.*field = time;
            hoursChanged();
        });
        hoursLayout->addWidget(edit);
    };
    addTime(u"opensEdit", chosen_.opens, &LabCalendar::opens);
    hoursLayout->addWidget(new QLabel(u"至"_s, hours));
    addTime(u"closesEdit", chosen_.closes, &LabCalendar::closes);

    hoursNote_ = new QLabel(u"下班时间须晚于上班时间。"_s, this);
    hoursNote_->setObjectName(u"hoursNote"_s);
    hoursNote_->setVisible(false);

    auto* legend = new QLabel(u"休：休息日\n班：调休上班日\n方框：单独标记的日期"_s, this);
    legend->setTextFormat(Qt::PlainText);

    auto* side = new QVBoxLayout;
    side->addWidget(weekdays);
    side->addWidget(hours);
    side->addWidget(hoursNote_);
    side->addWidget(legend);
    side->addStretch();

    auto* how = new QLabel(
        u"点选日期或按空格键，该日在休息与上班之间切换。国家法定节假日与调休上班日："
        u"首次启动写入的休息日.txt 含国务院办公厅通知中 2026 年的安排；以后各年请在通知公布后"
        u"在此逐日点选，或在休息日.txt 中按“2027年1月1日 休息”的格式逐行写入。"_s,
        this);
    how->setObjectName(u"holidayNote"_s);
    how->setTextFormat(Qt::PlainText);
    how->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    accept_ = buttons->addButton(u"确定"_s, QDialogButtonBox::AcceptRole);
    accept_->setObjectName(u"okButton"_s);
    accept_->setDefault(true);
    buttons->addButton(u"取消"_s, QDialogButtonBox::RejectRole)->setObjectName(u"cancelButton"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(view_, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(how);
    layout->addWidget(buttons);
    view_->setFocus();
}

void LabCalendarDialog::toggle(const QDate& date) {
    const bool toRest = chosen_.isWorkingDay(date);
    // Back to what its weekday says: no mark is needed.
    if (toRest == chosen_.isRestWeekday(date.dayOfWeek()))
        chosen_.marked.remove(date);
    else
        chosen_.marked[date] = toRest ? LabCalendar::DayKind::Rest : LabCalendar::DayKind::Work;
    view_->redraw(date);
}

bool LabCalendarDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
        toggle(view_->selectedDate());
        return true;
    }
    // The month's table takes Enter for itself; here it is the default button's, as in every
    // other dialog of the program.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (accept_->isEnabled())
            accept_->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void LabCalendarDialog::hoursChanged() {
    const bool valid = chosen_.opens < chosen_.closes;
    accept_->setEnabled(valid);
    hoursNote_->setVisible(!valid);
}

bool editLabCalendar(const QString& calendarFile, const LabCalendarReading& reading,
                     const QDate& today, Informer& informer, QWidget* parent) {
    LabCalendarDialog dialog(reading.text.calendar, today, parent);
    if (execGivingFocusBack(dialog) != QDialog::Accepted)
        return false;
    const SaveOutcome saved = saveLabCalendar(calendarFile, reading, dialog.chosen());
    if (saved.written)
        return true;
    informer.notify(u"无法保存休息日与上班时间：\n"_s + QDir::toNativeSeparators(calendarFile) +
                    u"\n该文件没有改动，试压时间仍按原来的休息日与上班时间计算。"_s +
                    saveObstacleText(calendarFile, saved.obstacle));
    return false;
}

QString labCalendarStartMessage(const QString& calendarFile, const LabCalendarReading& reading) {
    const QString file = QDir::toNativeSeparators(calendarFile);
    if (reading.access == LabCalendarReading::Access::Unreadable)
        return u"无法读取休息日与上班时间：\n"_s + file +
               u"\n试压时间按每周休息星期六、星期日，上班时间 8:00-18:00 计算。"_s;
    const QList<int> unread = reading.text.unreadableLineNumbers();
    if (unread.isEmpty())
        return {};
    // A file full of foreign text could have hundreds; the first few say enough.
    constexpr qsizetype kLinesTold = 8;
    QStringList numbers;
    for (const int line : unread.first(std::min(unread.size(), kLinesTold)))
        numbers.append(QString::number(line));
    QString told = numbers.join(u"、"_s);
    if (unread.size() > kLinesTold)
        told += u" 等 %1 行"_s.arg(unread.size());
    return u"休息日与上班时间中有几行无法读出：\n"_s + file + u"\n第 "_s + told +
           u" 行\n这些行原样保留，不影响计算；请用记事本改正。"_s;
}
