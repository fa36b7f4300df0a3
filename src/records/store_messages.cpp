#include "records/store_messages.h"

#include "records/gbk_text.h"

#include <QDir>

using namespace Qt::StringLiterals;

QByteArray saveFailedMessage(const QString& storeFile) {
    return toGbk(u"无法保存记录文件：\r\n"_s + QDir::toNativeSeparators(storeFile) +
                 u"\r\n这次更改没有写入文件，程序关闭后将会丢失。"_s);
}

QByteArray deletionNotSavedMessage(const QString& storeFile, bool reloaded) {
    return toGbk(u"无法保存记录文件：\r\n"_s + QDir::toNativeSeparators(storeFile) +
                 u"\r\n这次删除没有写入文件，文件中仍有被删除的记录"_s +
                 (reloaded ? u"；列表已按文件重新显示，它们又回到了列表中。"_s : u"。"_s));
}

QByteArray saveNotSyncedMessage(const QString& storeFile) {
    return toGbk(u"记录文件已经写入：\r\n"_s + QDir::toNativeSeparators(storeFile) +
                 u"\r\n但系统没有确认它已存到磁盘：如果电脑现在断电，这次更改可能丢失。"_s);
}

QByteArray unreadableStoreMessage(const QString& storeFile) {
    return toGbk(u"无法读取记录文件：\r\n"_s + QDir::toNativeSeparators(storeFile) +
                 u"\r\n列表暂为空。请先检查该文件：此后录入或删除时保存会覆盖它。"_s);
}

QByteArray storeProblemMessage(StoreProblem problem) {
    switch (problem) {
    case StoreProblem::Separator:
        return toGbk(u"内容中不能含有“---”，否则记录无法按原样保存。");
    case StoreProblem::LineBreak:
        return toGbk(u"内容中不能含有换行，否则记录无法按原样保存。");
    case StoreProblem::TrailingDash:
        return toGbk(u"编号、组数、部位、成型日期和龄期不能以“-”结尾，否则记录无法按原样保存。");
    case StoreProblem::ZeroByte:
        return toGbk(u"内容中不能含有空字符，否则之后的记录都无法读回。");
    case StoreProblem::OutsideGbk:
        return toGbk(u"内容中不能含有 GBK 编码以外的字符，否则记录无法按原样保存。");
    case StoreProblem::None:
        break;
    }
    return {};
}

QByteArray foreignStoreMessage(const QString& storeFile, const ForeignText& foreign) {
    QString text = u"记录文件曾被其他程序改动过：\r\n"_s + QDir::toNativeSeparators(storeFile);
    if (foreign.bareLineFeeds)
        text += u"\r\n文件的换行已被改成单个换行符，现已按换行逐行读入全部记录；"
                u"下次保存时将改回本程序的换行（\\r\\n）。"_s;
    if (foreign.utf8)
        text += u"\r\n文件已被另存为 UTF-8 编码，现已转换后读入；下次保存时将写回 GBK 编码。"_s;
    return toGbk(text + u"\r\n请核对列表中的记录。"_s);
}

QByteArray deletionLogFailedMessage(const QString& logFile) {
    return toGbk(u"无法写入删除记录文件：\r\n"_s + QDir::toNativeSeparators(logFile) +
                 u"\r\n这次删去的记录没有存入该文件，以后无法从中找回。"_s);
}
