#include "ui/printed_pages.h"

#include <algorithm>

void printChosenPages(QPrinter& printer, int pageCount, const std::function<void(int)>& paintPage) {
    // Without a range both ends are 0.
    const int first = printer.fromPage() > 0 ? printer.fromPage() - 1 : 0;
    const int last =
        printer.toPage() > 0 ? std::min(printer.toPage(), pageCount) - 1 : pageCount - 1;
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(printer.copyCount(), 1);
    const bool collated = printer.collateCopies();
    bool started = false;
    const auto print = [&](int page) {
        if (started)
            printer.newPage();
        started = true;
        paintPage(page);
    };
    for (int outer = 0; outer < (collated ? copies : 1); ++outer)
        for (int page = first; page <= last; ++page)
            for (int inner = 0; inner < (collated ? 1 : copies); ++inner)
                print(page);
}
