#include "operations/csv_formula_guard.h"

namespace {

bool isDigitOrPoint(char byte) {
    return (byte >= '0' && byte <= '9') || byte == '.';
}

// The GBK lead bytes of the rows of symbols (0xA1 to 0xA9): punctuation, and the full-width
// forms of ASCII (＝, ＋, （), which some spreadsheets read as their ASCII forms.
bool isSymbolRow(unsigned char lead) {
    return lead >= 0xA1 && lead <= 0xA9;
}

// Whether, after its sign, the cell holds digits and points, then only two-byte characters
// outside the symbol rows.
bool isSignedNumberBeforeChinese(QByteArrayView rest) {
    qsizetype at = 0;
    while (at < rest.size() && isDigitOrPoint(rest[at]))
        ++at;
    while (at < rest.size()) {
        const auto lead = static_cast<unsigned char>(rest[at]);
        if (lead < 0x81 || isSymbolRow(lead) || at + 1 >= rest.size())
            return false;
        // The trail byte may be any byte, an ASCII one too: it is part of the character.
        at += 2;
    }
    return true;
}

} // namespace

bool wouldRunAsFormula(QByteArrayView cell) {
    if (cell.isEmpty())
        return false;
    switch (cell.front()) {
    case '=':
    case '@':
    case '\t':
    case '\r':
        return true;
    case '+':
    case '-':
        return !isSignedNumberBeforeChinese(cell.sliced(1));
    default:
        return false;
    }
}
