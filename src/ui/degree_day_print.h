#pragma once

#include "operations/degree_day_forms.h"

class QPrinter;
class QWidget;

// The same-condition groups' two forms on paper, A4 upright: the temperature record (each day
// with its readings, mean, running sum and the groups that reached their total on it), then on
// a new page the equivalent-age table (each group's number, location, molding day, total, the
// day it was reached and the days it took). Column titles again at the top of every page,
// 第 N 页 共 M 页 at its foot.

void setUpDegreeDayPrinter(QPrinter& printer);
void printDegreeDayForms(const DegreeDayForms& forms, QPrinter& printer);
// Qt's print preview of the forms; returns when the user has closed it.
void previewDegreeDayForms(const DegreeDayForms& forms, QWidget* parent);
