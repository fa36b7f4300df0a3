#pragma once

#include <QPrinter>

#include <functional>

// Paints the pages that the print dialog chose (a range, else every one), each as many times as
// the copies asked for, in the order the dialog asked (collated or not), with a new page between
// them; a printer that makes the copies itself gets each page once. The caller's painter is
// active on the printer; paintPage paints one page, counted from 0.
void printChosenPages(QPrinter& printer, int pageCount, const std::function<void(int)>& paintPage);
