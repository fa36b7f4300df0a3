#pragma once

#include "interfaces/informer.h"
#include "interfaces/lab_calendar.h"
#include "records/lab_calendar_file.h"

#include <QCalendarWidget>
#include <QDialog>

class QPushButton;
class QLabel;

// How a date shows in the dialog's month: a working or a rest day, by its weekday's rule or
// marked on its own.
enum class CalendarDayLook { Working, Rest, MarkedRest, MarkedWork };
CalendarDayLook calendarDayLook(const LabCalendar& calendar, const QDate& date);

// One day's cell. Told apart without colour too: a rest day carries 休 in its corner, a
// make-up working day 班, and a marked date a frame; rest days are also shaded. The selected
// date is drawn in the palette's highlight, a date of another month in grey.
void paintCalendarDay(QPainter& painter, const QRect& cell, const QDate& date, CalendarDayLook look,
                      const QPalette& palette, bool selected, bool otherMonth);

// The month calendar of the dialog, drawn from the calendar that the dialog edits.
class LabCalendarView : public QCalendarWidget {
    Q_OBJECT

public:
    LabCalendarView(const LabCalendar& calendar, QWidget* parent);

    // After the calendar changed: every date, or the one.
    void redraw() { updateCells(); }
    void redraw(const QDate& date) { updateCell(date); }

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;

private:
    const LabCalendar& calendar_;
};

// 休息日与上班时间: the month calendar, where a click or the space bar turns the date between
// 休息 and 上班, and beside it the rest weekdays and the working hours. 确定 (the default
// button, so Enter) accepts, only while the lab opens before it closes; 取消 and Esc reject.
class LabCalendarDialog : public QDialog {
    Q_OBJECT

public:
    // Opens on today's month, today selected.
    LabCalendarDialog(const LabCalendar& calendar, const QDate& today, QWidget* parent);

    const LabCalendar& chosen() const { return chosen_; }

    // The date becomes a rest day where it is a working day, and the other way round; a date
    // that comes back to its weekday's rule is no longer marked.
    void toggle(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hoursChanged();

    LabCalendar chosen_;
    LabCalendarView* view_ = nullptr;
    QPushButton* accept_ = nullptr;
    QLabel* hoursNote_ = nullptr;
};

// What the start tells once of the calendar file: that it cannot be read, or which of its lines
// cannot, which are kept and change nothing. Empty when there is nothing to tell.
QString labCalendarStartMessage(const QString& calendarFile, const LabCalendarReading& reading);

// 休息日与上班时间…: offers the calendar as read, and on 确定 writes the chosen one over the
// file through the safe save. True when the file was written; a file that could not be written
// is told.
bool editLabCalendar(const QString& calendarFile, const LabCalendarReading& reading,
                     const QDate& today, Informer& informer, QWidget* parent);
