#include "records/text_lines.h"

namespace {

constexpr QByteArrayView kCarriageReturnLineFeed = "\r\n";

} // namespace

QByteArrayView lineEndOf(QByteArrayView text) {
    if (text.contains(kCarriageReturnLineFeed))
        return kCarriageReturnLineFeed;
    if (text.contains('\n'))
        return "\n";
    return text.contains('\r') ? QByteArrayView("\r") : kCarriageReturnLineFeed;
}

QList<QByteArrayView> editorLines(QByteArrayView text) {
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n')
            continue;
        lines.append(text.sliced(start, at - start));
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.append(text.sliced(start));
    return lines;
}
