#pragma once

#include "dates/text_forms.h"

#include <QByteArrayView>

// What stands in front of a month-day text in a due-date cell, as the due-today rule reads
// it: a digit (which makes the month another number), a year written in digits before
// "年", or neither.
struct LeadIn {
    enum Kind { Digit, Year, NoYear };
    Kind kind;
    // The year's digits without leading zeros, for Year.
    QByteArrayView year;
};

// Walks the character starts of a GBK text, where a byte of 0x80 or above starts a two-byte
// character, and keeps what lies in front of the current one: one pass, no allocation.
class CharacterWalk {
public:
    explicit CharacterWalk(QByteArrayView text) : text_(text) {}

    bool atEnd() const { return at_ >= text_.size(); }
    qsizetype position() const { return at_; }

    void next() {
        const bool digit = isDigit(text_[at_]);
        const qsizetype width = static_cast<unsigned char>(text_[at_]) >= 0x80 ? 2 : 1;
        if (!digit) {
            characterBeforeRun_ = at_;
            runBeforeCharacter_ = runStart_;
            runStart_ = at_ + width;
        }
        at_ += width;
    }

    // Zeros directly in front count as leading zeros of the month and are passed over.
    LeadIn leadIn() const {
        qsizetype first = at_;
        while (first > runStart_ && text_[first - 1] == '0')
            --first;
        if (first > runStart_)
            return {LeadIn::Digit, {}};
        if (characterBeforeRun_ < 0 ||
            !text_.sliced(characterBeforeRun_).startsWith(QByteArrayView(kYearChar)))
            return {LeadIn::NoYear, {}};
        QByteArrayView year =
            text_.sliced(runBeforeCharacter_, characterBeforeRun_ - runBeforeCharacter_);
        if (year.isEmpty())
            return {LeadIn::NoYear, {}};
        while (year.size() > 1 && year.front() == '0')
            year = year.sliced(1);
        return {LeadIn::Year, year};
    }

    static bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

private:
    QByteArrayView text_;
    qsizetype at_ = 0;
    // Where the run of digits that ends at the current character begins (itself when none).
    qsizetype runStart_ = 0;
    // The character in front of that run (-1 at the text's start), and where the run of
    // digits in front of that character begins.
    qsizetype characterBeforeRun_ = -1;
    qsizetype runBeforeCharacter_ = 0;
};
