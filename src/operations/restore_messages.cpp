#include "operations/restore_messages.h"

#include "records/gbk_text.h"

#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

QString restoreNotSavedMessage(const QString& storeFile) {
    return u"无法保存记录文件：\r\n"_s + QDir::toNativeSeparators(storeFile) +
           u"\r\n这次恢复没有写入文件，恢复的试块已从列表中撤回；"
           u"它们仍在删除记录文件中，可以再次恢复。"_s;
}

QString doubledNumbersMessage(const QList<QByteArray>& numbers) {
    QStringList shown;
    for (const QByteArray& number : numbers)
        shown.append(fromGbk(number));
    return u"恢复的试块中，以下编号在登记表中不止一行：\r\n"_s + shown.join(u"、"_s) +
           u"\r\n请在列表中点击编号，改成不重复的编号。"_s;
}
