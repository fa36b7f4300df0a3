#pragma once

#include "interfaces/clock.h"
#include "interfaces/entry_fields.h"
#include "interfaces/informer.h"
#include "records/gbk_text.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
#include <optional>

// GBK bytes of a text written in the test's source.
inline QByteArray gbk(QStringView text) {
    return toGbk(text);
}

class FakeFields : public EntryFields {
public:
    QByteArray fieldText(Column field) const override { return texts.value(field); }
    void setFieldText(Column field, const QByteArray& text) override {
        texts[field] = text;
        ++writes[field];
    }
    void markDueDateFromToday(bool fromToday) override { dueDateFromToday = fromToday; }

    QMap<Column, QByteArray> texts;
    QMap<Column, int> writes;
    std::optional<bool> dueDateFromToday;
};

struct ShownMessage {
    QString text;
    QString title;
};

class FakeInformer : public Informer {
public:
    void showInfo(const QString& text, const QString& title) override {
        shown.append({text, title});
        if (onShow)
            onShow();
    }
    bool askYesNo(const QString& text, const QString& title) override {
        asked.append({text, title});
        if (onAsk)
            onAsk();
        return !answers.isEmpty() && answers.takeFirst();
    }

    QList<ShownMessage> shown;
    std::function<void()> onShow;
    QList<ShownMessage> asked;
    // The user's answers to the questions, in order; a question beyond them is answered no.
    QList<bool> answers;
    std::function<void()> onAsk;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(DateTime now) : now(now) {}
    DateTime currentDateTime() const override { return now; }
    DateTime now;
};
