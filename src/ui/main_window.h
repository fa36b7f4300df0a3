#pragma once

#include "dates/day_watch.h"
#include "interfaces/clock.h"
#include "interfaces/entry_fields.h"
#include "interfaces/informer.h"
#include "operations/temperature_entry.h"
#include "records/lab_calendar_file.h"
#include "records/record_table.h"
#include "records/register_desk.h"
#include "ui/due_state_look.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <array>

class QAction;
class QDateTimeEdit;
class QLockFile;
class QLineEdit;
class QPushButton;
class RecordList;

// The program's one window: the record list, the six entry fields with their labels, the
// date picker and the six buttons, each bound to its operation. The list shows the only copy
// of the register, kept in the store file given here; "1.bmp" goes beside that file.
class MainWindow : public QWidget, public EntryFields, public Informer {
    Q_OBJECT

public:
    // The register lock, when given, is released by 退出, which ends the process at once.
    MainWindow(const QString& storeFile, const Clock& clock, QLockFile* registerLock);

    QByteArray fieldText(Column column) const override;
    void setFieldText(Column column, const QByteArray& text) override;
    void markDueDateFromToday(bool fromToday) override;
    void showInfo(const QString& text, const QString& title) override;
    bool askYesNo(const QString& text, const QString& title) override;

    // The lab's working days and hours, as "休息日.txt" beside the store file last gave them.
    const LabCalendar& labCalendar() const { return calendar_.text.calendar; }

signals:
    // The calendar was written by 休息日与上班时间… and read again: what hangs on it is out of
    // date.
    void labCalendarChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void bindEvents();
    void buildListMenu();
    void onMainWindowCreated();
    void loadLabCalendar();
    void editCalendar();
    QLineEdit* field(Column column) const { return fields_[columnIndex(column)]; }

    RecordTable table_;
    RegisterDesk desk_;
    // The daily mean temperatures that same-condition groups are counted by.
    TemperatureBook temperatures_;
    DueStateLookModel dueStates_;
    QLockFile* registerLock_;
    DayWatch dayWatch_;
    // The calendar file as read, whose lines a save keeps.
    LabCalendarReading calendar_;
    std::array<QLineEdit*, kColumnCount> fields_{};
    QDateTimeEdit* picker_ = nullptr;
    RecordList* list_ = nullptr;
    // The record list's context menu, in its order.
    QList<QAction*> listMenu_;
    struct {
        QPushButton* about;
        QPushButton* exit;
        QPushButton* enter;
        QPushButton* remove;
        QPushButton* dueToday;
        QPushButton* removeDue;
    } buttons_{};
};
