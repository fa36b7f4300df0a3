#include "operations/due_state_words.h"

#include "dates/text_forms.h"
#include "records/gbk_text.h"

QByteArray dueStateWords(const DueReading& reading, const QDate& today) {
    switch (reading.state) {
    case DueState::Overdue:
        return toGbk(u"已逾期 ") + integerText(reading.date.daysTo(today)) + toGbk(u" 天");
    case DueState::Today:
        return toGbk(u"今天到期");
    case DueState::Soon:
        return integerText(today.daysTo(reading.date)) + toGbk(u" 天后到期");
    case DueState::Later:
        return toGbk(u"以后");
    case DueState::NeverFound:
        break;
    }
    return toGbk(u"无法找到");
}
