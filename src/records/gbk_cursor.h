#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// Reads a line of GBK text from its start, one character or one whole word at a time, so that
// it never stands inside a double-byte character. The lab's own files are read with it.
class GbkCursor {
public:
    explicit GbkCursor(QByteArrayView text) : text_(text) {}

    bool atEnd() const { return at_ == text_.size(); }
    QByteArrayView rest() const { return text_.sliced(at_); }

    bool take(QByteArrayView word);
    bool takeAny(const QList<QByteArray>& choices);
    // Spaces, tabs and full-width spaces; whether there were any.
    bool skipBlanks();
    // One digit's value: ASCII only, or ASCII or full-width.
    std::optional<int> takeAsciiDigit();
    std::optional<int> takeDigit();

private:
    QByteArrayView text_;
    qsizetype at_ = 0;
};
