#pragma once

#include <QByteArrayView>

// A spreadsheet opening a CSV file takes a cell that begins with =, +, -, @, a tab or a
// carriage return for a formula and runs it: a location typed as =HYPERLINK(...) would become
// a live link. Such a cell is written with a ' in front, inside its quotes, which makes it text.
//
// One kind is let through: a sign, then digits and points, then nothing but Chinese characters
// (-1层柱, a real place in a building; -5, +0.5): no formula is made of those alone, and the
// lab reads the location as typed. Any other character after the sign (-1+1, -1层 A, -A1)
// takes the '.
bool wouldRunAsFormula(QByteArrayView cell);
