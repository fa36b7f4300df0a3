#include "ui/main_window.h"

#include "dates/due_date.h"
#include "dates/molding_date.h"
#include "operations/about_and_exit.h"
#include "operations/degree_day_rows.h"
#include "operations/deleting.h"
#include "operations/due_today.h"
#include "operations/number_edit.h"
#include "operations/press_sheet.h"
#include "operations/record_entry.h"
#include "operations/register_export.h"
#include "records/gbk_text.h"
#include "records/lab_calendar_first_start.h"
#include "records/startup_load.h"
#include "ui/due_counts_tip.h"
#include "ui/export_file_dialog.h"
#include "ui/info_box.h"
#include "ui/lab_calendar_dialog.h"
#include "ui/list_background.h"
#include "ui/press_sheet_print.h"
#include "ui/record_list.h"
#include "ui/restore_dialog.h"
#include "ui/taskbar_hint.h"
#include "ui/temperature_dialog.h"
#include "ui/window_keys.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// The outer size the window is centred by, and the client area that the controls fill.
constexpr QSize kOuterSize(492, 581);
constexpr QSize kClientSize(486, 557);

struct FieldPlace {
    const char* name;
    QRect place;
};

// In the order of Column.
constexpr FieldPlace kFieldPlaces[] = {
    {"numberField", {43, 408, 48, 24}},   {"groupsField", {131, 408, 48, 24}},
    {"locationField", {43, 440, 48, 24}}, {"moldingDateField", {248, 408, 80, 24}},
    {"ageField", {131, 440, 48, 24}},     {"dueDateField", {352, 408, 64, 24}},
};

QLabel* addLabel(QWidget* parent, const char16_t* text, const QRect& place) {
    auto* label = new QLabel(QString::fromUtf16(text), parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(place);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const char16_t* text,
                       const QRect& place) {
    auto* button = new QPushButton(QString::fromUtf16(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

void styleArrow(QLabel& arrow) {
    QFont font = arrow.font();
    font.setFamilies({QStringLiteral("SimHei"), QString::fromUtf16(u"黑体"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setBold(true);
    font.setPixelSize(12);
    arrow.setFont(font);
    QPalette colours = arrow.palette();
    colours.setColor(QPalette::WindowText, QColor(88, 48, 224));
    arrow.setPalette(colours);
}

QDateTime asQDateTime(const DateTime& moment) {
    return QDateTime(moment.date(), QTime(moment.hour, moment.minute, moment.second));
}

} // namespace

MainWindow::MainWindow(const QString& storeFile, const Clock& clock, QLockFile* registerLock)
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      desk_{table_, *this, *this, clock, storeFile}, dueStates_(table_, clock),
      registerLock_(registerLock),
      dayWatch_(
          clock, [this] { dueStates_.dayTurned(); },
          [this](WallSeconds now) { return dueStates_.nextWindowChange(now); },
          [this] { dueStates_.windowsMoved(); }) {
    // A parentless tool window would otherwise not end the program when it closes.
    setAttribute(Qt::WA_QuitOnClose);
    setWindowTitle(QStringLiteral("Quorvel  Halvaren ---- Venlor"));
    setFixedSize(kClientSize);
    const QRect screenArea = screen()->geometry();
    move(screenArea.topLeft() + QPoint((screenArea.width() - kOuterSize.width()) / 2,
                                       (screenArea.height() - kOuterSize.height()) / 2));

    buildControls();
    bindEvents();
    buildListMenu();
    onMainWindowCreated();
    loadLabCalendar();
    field(Column::Number)->setFocus();
    keepOffTaskbar(*this);
}

void MainWindow::buildControls() {
    list_ = new RecordList(dueStates_, this);
    list_->setObjectName(QStringLiteral("recordList"));
    list_->setGeometry(8, 8, 472, 392);

    for (std::size_t role = 0; role < fields_.size(); ++role) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString::fromLatin1(kFieldPlaces[role].name));
        field->setGeometry(kFieldPlaces[role].place);
        field->setMaxLength(std::numeric_limits<int>::max());
        fields_[role] = field;
    }

    addLabel(this, u"编号：", {11, 413, 33, 16});
    addLabel(this, u"组数：", {99, 413, 33, 16});
    addLabel(this, u"成型日期：", {184, 413, 56, 16});
    styleArrow(*addLabel(this, u"=>", {333, 416, 16, 8}));
    addLabel(this, u"部位：", {11, 445, 33, 16});
    addLabel(this, u"龄期：", {99, 445, 33, 16});
    addLabel(this, u"选择日期：", {184, 447, 56, 16});

    picker_ = new QDateTimeEdit(this);
    picker_->setObjectName(QStringLiteral("datePicker"));
    picker_->setGeometry(248, 440, 167, 24);
    picker_->setLocale(QLocale::system());
    // The date and the molding hour, both stepped here: the field takes what is picked.
    picker_->setDisplayFormat(u"yyyy年M月d日 HH:mm"_s);
    // The earliest date Qt's picker can hold; the latest is its default.
    picker_->setMinimumDate(QDate(100, 1, 1));
    // Set after the format, which would otherwise drop the time of day.
    picker_->setDateTime(asQDateTime(desk_.clock.currentDateTime()));

    buttons_.about = addButton(this, "aboutButton", u"关于", {424, 408, 56, 24});
    buttons_.exit = addButton(this, "exitButton", u"退出", {424, 440, 56, 24});

    auto* group = new QGroupBox(QString::fromUtf16(u"功能筛选"), this);
    group->setGeometry(88, 472, 296, 72);
    buttons_.enter = addButton(group, "enterButton", u"录入", {8, 24, 64, 32});
    buttons_.remove = addButton(group, "deleteButton", u"删除", {80, 24, 64, 32});
    buttons_.dueToday = addButton(group, "dueTodayButton", u"今日到期", {152, 24, 64, 32});
    buttons_.removeDue = addButton(group, "deleteDueButton", u"删除到期", {224, 24, 64, 32});
    new DueCountsTip(*buttons_.dueToday, dueStates_);

    new WindowKeys(*this, {field(Column::Number), field(Column::Groups), field(Column::Location),
                           field(Column::Age), field(Column::MoldingDate), picker_, buttons_.about,
                           buttons_.exit, buttons_.enter, buttons_.remove, buttons_.removeDue,
                           buttons_.dueToday, field(Column::DueDate)});
}

void MainWindow::bindEvents() {
    // A row that comes, goes or changes can bring the next window's opening or closing nearer.
    const auto rearmWatch = [this] { dayWatch_.rearm(); };
    connect(&table_, &QAbstractItemModel::rowsInserted, this, rearmWatch);
    connect(&table_, &QAbstractItemModel::rowsRemoved, this, rearmWatch);
    connect(&table_, &QAbstractItemModel::modelReset, this, rearmWatch);
    connect(&table_, &QAbstractItemModel::dataChanged, this, rearmWatch);
    // Every state that hangs on the working days and hours is read again.
    connect(this, &MainWindow::labCalendarChanged, this,
            [this] { dueStates_.setLabCalendar(labCalendar()); });
    connect(field(Column::Age), &QLineEdit::textChanged, this,
            [this] { onAgeChanged(*this, desk_.clock, dailyMeans(temperatures_.record)); });
    connect(field(Column::MoldingDate), &QLineEdit::textChanged, this,
            [this] { onMoldingDateChanged(*this, desk_.clock, dailyMeans(temperatures_.record)); });
    connect(picker_, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime& value) {
        onPickerDateChanged(*this, DateTime::fromQDateTime(value));
    });
    connect(list_, &RecordList::numberEdited, this,
            [this](int row, const QByteArray& text) { editSpecimenNumber(desk_, row, text); });
    connect(buttons_.enter, &QPushButton::clicked, this, [this] { enterRecord(desk_); });
    connect(buttons_.dueToday, &QPushButton::clicked, this, [this] { reportDueToday(desk_); });
    connect(buttons_.remove, &QPushButton::clicked, this, [this] { deleteTicked(desk_); });
    connect(buttons_.removeDue, &QPushButton::clicked, this, [this] { deleteDue(desk_); });
    connect(buttons_.about, &QPushButton::clicked, this, [this] { showAbout(*this); });
    connect(buttons_.exit, &QPushButton::clicked, this, [this] { endProgram(registerLock_); });
}

void MainWindow::buildListMenu() {
    // The window holds the actions, so that their shortcuts work wherever its focus is, an entry
    // field included; no field takes Ctrl+P or Ctrl+Shift+E for itself, as the fields of X11
    // desktops take Ctrl+E.
    const auto addMenuAction = [this](const char16_t* text, const QKeySequence& shortcut,
                                      auto run) {
        auto* action = new QAction(QString::fromUtf16(text), this);
        action->setShortcut(shortcut);
        connect(action, &QAction::triggered, this, run);
        addAction(action);
        listMenu_.append(action);
    };
    addMenuAction(u"恢复已删除的试块…", QKeySequence(),
                  [this] { restoreFromDeletionLog(desk_, this); });
    addMenuAction(u"日平均温度…", QKeySequence(), [this] {
        editDailyTemperatures(desk_, temperatures_, this);
        dueStates_.setDailyMeans(dailyMeans(temperatures_.record));
    });
    addMenuAction(u"打印今日试压单…", QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        previewPressSheet(pressSheet(dueStates_, dueStates_.now()), desk_.storeFile, *this, this);
    });
    addMenuAction(u"导出为 CSV…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E), [this] {
        // One day for the file's name and its due states.
        const QDate today = dueStates_.today();
        const QString file = askExportFile(this, kCsvFile, csvExportName(today));
        if (!file.isEmpty())
            exportRegisterAsCsv(desk_, dueStates_, file, today);
    });
    addMenuAction(u"导出为 Excel…", QKeySequence(), [this] {
        const QDate today = dueStates_.today();
        const QString file = askExportFile(this, kWorkbookFile, workbookExportName(today));
        if (!file.isEmpty())
            exportRegisterAsWorkbook(desk_, dueStates_, file, today);
    });
    addMenuAction(u"休息日与上班时间…", QKeySequence(), [this] { editCalendar(); });

    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addActions(listMenu_);
        menu.setActiveAction(listMenu_.constFirst());
        menu.exec(list_->viewport()->mapToGlobal(at));
    });
}

void MainWindow::onMainWindowCreated() {
    startupLoad(desk_);
    loadTemperatureBook(temperatures_, desk_.storeFile, *this);
    dueStates_.setDailyMeans(dailyMeans(temperatures_.record));
    initMoldingDate(*this, DateTime::fromQDateTime(picker_->dateTime()));
    applyListBackground(*list_, QFileInfo(desk_.storeFile).absolutePath());
}

void MainWindow::loadLabCalendar() {
    const QString file = labCalendarPath(desk_.storeFile);
    createLabCalendarIfMissing(file);
    calendar_ = readLabCalendar(file);
    dueStates_.setLabCalendar(labCalendar());
    if (const QString told = labCalendarStartMessage(file, calendar_); !told.isEmpty())
        notify(told);
}

void MainWindow::editCalendar() {
    const QString file = labCalendarPath(desk_.storeFile);
    if (!editLabCalendar(file, calendar_, desk_.clock.currentDateTime().date(), *this, this))
        return;
    // Read again, not taken from the dialog: the file is what every later start reads.
    calendar_ = readLabCalendar(file);
    emit labCalendarChanged();
}

QByteArray MainWindow::fieldText(Column column) const {
    return toGbk(field(column)->text());
}

void MainWindow::setFieldText(Column column, const QByteArray& text) {
    QLineEdit& edit = *field(column);
    edit.setText(fromGbk(text));
    // Show a long text from its start, as typed, rather than scrolled to its end.
    edit.setCursorPosition(0);
}

void MainWindow::markDueDateFromToday(bool fromToday) {
    QLineEdit& due = *field(Column::DueDate);
    due.setToolTip(fromToday ? u"成型日期未识别，按今天计算"_s : QString());
    QPalette colours = palette();
    if (fromToday) {
        const DueStateLook warning = dueStateLook(DueState::Overdue);
        colours.setColor(QPalette::Text, warning.colour);
        colours.setColor(QPalette::Base, QColor(255, 240, 240));
    }
    due.setPalette(colours);
}

void MainWindow::showInfo(const QString& text, const QString& title) {
    showInfoBox(text, title, this);
}

bool MainWindow::askYesNo(const QString& text, const QString& title) {
    return askYesNoBox(text, title, this);
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
    // A press that no control takes (on the background, a label, the group box away from
    // its buttons) drags the window as its title bar would.
    if (event->button() == Qt::LeftButton && windowHandle())
        windowHandle()->startSystemMove();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing saves nothing; an open in-place edit must not be taken, nor refused with a box.
    list_->discardEdit();
    QWidget::closeEvent(event);
}
