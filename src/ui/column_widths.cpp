#include "ui/column_widths.h"

#include <algorithm>

ColumnWidths columnWidths(const ColumnNeeds& needs, int room) {
    const int whole = needs.number + needs.groups + needs.age + needs.dueDate;
    const int molding = std::clamp(room - whole - needs.location, needs.moldingToTheHour,
                                   std::max(needs.moldingWhole, needs.moldingToTheHour));
    const int location = std::max(needs.location, room - whole - molding);
    ColumnWidths widths{};
    widths[columnIndex(Column::Number)] = needs.number;
    widths[columnIndex(Column::Groups)] = needs.groups;
    widths[columnIndex(Column::Location)] = location;
    widths[columnIndex(Column::MoldingDate)] = molding;
    widths[columnIndex(Column::Age)] = needs.age;
    widths[columnIndex(Column::DueDate)] = needs.dueDate;
    return widths;
}
