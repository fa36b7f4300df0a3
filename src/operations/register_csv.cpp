#include "operations/register_csv.h"

#include "operations/csv_formula_guard.h"
#include "operations/due_state.h"
#include "operations/window_state.h"
#include "records/gbk_text.h"

#include <algorithm>
#include <array>

namespace {

// The six cells, the due state, and where the test window opens and closes.
constexpr std::size_t kCsvFields = kColumnCount + 3;
using CsvLine = std::array<QByteArrayView, kCsvFields>;

// The cell's bytes are written as they are, never decoded: none of the four bytes that call
// for quotes is ever the second byte of a GBK character.
void appendField(QByteArray& csv, QByteArrayView cell) {
    const bool formula = wouldRunAsFormula(cell);
    const bool quoted = formula || std::any_of(cell.begin(), cell.end(), [](char byte) {
                            return byte == ',' || byte == '"' || byte == '\r' || byte == '\n';
                        });
    if (!quoted) {
        csv += cell;
        return;
    }
    csv += '"';
    if (formula)
        csv += '\'';
    for (const char byte : cell) {
        if (byte == '"')
            csv += '"';
        csv += byte;
    }
    csv += '"';
}

void appendLine(QByteArray& csv, const CsvLine& fields) {
    for (std::size_t at = 0; at < fields.size(); ++at) {
        if (at > 0)
            csv += ',';
        appendField(csv, fields[at]);
    }
    csv += "\r\n";
}

} // namespace

QByteArray registerCsv(const DueStateModel& states, const QDate& today) {
    // The flag, as the list shows it at the moment of export.
    const WallSeconds now = states.now();
    const RecordTable& table = states.table();
    std::array<QByteArray, kCsvFields> titles;
    for (const Column column : kColumns)
        titles[columnIndex(column)] = toGbk(
            table.headerData(columnIndex(column), Qt::Horizontal, Qt::DisplayRole).toString());
    titles[kColumnCount] = toGbk(u"到期状态");
    titles[kColumnCount + 1] = toGbk(u"试验时间窗起");
    titles[kColumnCount + 2] = toGbk(u"试验时间窗止");

    QByteArray csv;
    CsvLine line;
    std::copy(titles.begin(), titles.end(), line.begin());
    appendLine(csv, line);
    for (int row = 0; row < table.rowCount(); ++row) {
        const QByteArray state = rowStateWords(states, row, today, now);
        const TestWindow window = states.window(row, today);
        const QByteArray opens = window.exists() ? csvMomentText(window.startSeconds()) : "";
        const QByteArray closes = window.exists() ? csvMomentText(window.endSeconds()) : "";
        const RegisterLine record = table.row(row);
        for (const Column column : kColumns)
            line[columnIndex(column)] = record.cell(column);
        line[kColumnCount] = state;
        line[kColumnCount + 1] = opens;
        line[kColumnCount + 2] = closes;
        appendLine(csv, line);
    }
    return csv;
}
