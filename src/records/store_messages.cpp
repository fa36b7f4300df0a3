#include "records/store_messages.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

const QString kCannotSave = u"无法保存记录文件："_s;
const QString kCannotWriteLog = u"无法写入删除记录文件："_s;

// What happened to a file, the file on a line of its own, then what that means.
QString aboutFile(const QString& what, const QString& file, const QString& meaning) {
    return what + u"\r\n"_s + QDir::toNativeSeparators(file) + u"\r\n"_s + meaning;
}

// The end of every question before a save replaces a store file that is kept nowhere else.
const QString kReplaceOrNot =
    u"\r\n\r\n要保存并替换原来的文件吗？\r\n"
    u"选“否”则这次不保存：更改仍在列表中，文件保持原样。可以先把该文件另行复制一份，"
    u"下次保存（录入或删除）时会再问一次。"_s;

} // namespace

QString saveObstacleText(const QString& file, SaveOutcome::Obstacle obstacle) {
    switch (obstacle) {
    case SaveOutcome::StoreNotAFile:
        return u"\r\n原因：它不是普通文件（而是文件夹、管道或设备），本程序不会写入或替换它。"_s;
    case SaveOutcome::UnfinishedSaveInTheWay:
        return u"\r\n原因：保存时要先写入新文件\r\n"_s +
               QDir::toNativeSeparators(unfinishedSavePath(file)) +
               u"\r\n但这个名字已被一个文件夹（或本程序无法删除的文件）占用，"
               u"它不是本程序留下的。请移走或删除它，然后再保存一次。"_s;
    case SaveOutcome::None:
        break;
    }
    return {};
}

QString saveFailedMessage(const QString& storeFile, SaveOutcome::Obstacle obstacle) {
    return aboutFile(kCannotSave, storeFile, u"这次更改没有写入文件，程序关闭后将会丢失。"_s) +
           saveObstacleText(storeFile, obstacle);
}

QString saveCutShortMessage(const QString& storeFile) {
    return aboutFile(kCannotSave, storeFile,
                     u"写入中途出错，文件现在可能只剩一部分记录。"
                     u"列表中仍有全部记录，下次保存（录入或删除时）会把它们全部写入文件；"
                     u"在那之前请不要关闭程序。"_s);
}

QString deletionNotSavedMessage(const QString& storeFile, bool reloaded,
                                SaveOutcome::Obstacle obstacle) {
    return aboutFile(kCannotSave, storeFile,
                     u"这次删除没有写入文件，文件中仍有被删除的记录"_s +
                         (reloaded ? u"；列表已按文件重新显示，它们又回到了列表中。"_s : u"。"_s)) +
           saveObstacleText(storeFile, obstacle);
}

QString deletionCutShortMessage(const QString& storeFile) {
    return aboutFile(kCannotSave, storeFile,
                     u"这次删除写入中途出错，文件现在可能只剩一部分记录。"
                     u"列表中仍是删除后的全部记录，下次保存（录入或删除时）会把它们全部写入文件；"
                     u"在那之前请不要关闭程序。"_s);
}

QString saveNotSyncedMessage(const QString& storeFile) {
    return aboutFile(u"记录文件已经写入："_s, storeFile,
                     u"但系统没有确认它已存到磁盘：如果电脑现在断电，这次更改可能丢失。"_s);
}

QString unreadableStoreMessage(const QString& storeFile) {
    return aboutFile(u"无法读取记录文件："_s, storeFile,
                     u"列表暂为空。请先检查该文件：此后录入或删除时保存会覆盖它。"_s);
}

QString storeProblemMessage(StoreProblem problem) {
    switch (problem) {
    case StoreProblem::Separator:
        return u"内容中不能含有“---”，否则记录无法按原样保存。"_s;
    case StoreProblem::LineBreak:
        return u"内容中不能含有换行，否则记录无法按原样保存。"_s;
    case StoreProblem::TrailingDash:
        return u"编号、组数、部位、成型日期和龄期不能以“-”结尾，否则记录无法按原样保存。"_s;
    case StoreProblem::ZeroByte:
        return u"内容中不能含有空字符，否则之后的记录都无法读回。"_s;
    case StoreProblem::OutsideGbk:
        return u"内容中不能含有 GBK 编码以外的字符，否则记录无法按原样保存。"_s;
    case StoreProblem::None:
        break;
    }
    return {};
}

QString foreignStoreMessage(const QString& storeFile, const ForeignText& foreign,
                            const FoundCopy& copy) {
    QString text = u"记录文件曾被其他程序改动过：\r\n"_s + QDir::toNativeSeparators(storeFile);
    if (foreign.bareLineFeeds)
        text += u"\r\n文件的换行已被改成单个换行符，现已按换行逐行读入全部记录；"
                u"下次保存时将改回本程序的换行（\\r\\n）。"_s;
    if (foreign.bareCarriageReturns)
        text += u"\r\n文件的换行已被改成单个回车符，现已按回车逐行读入全部记录；"
                u"下次保存时将改回本程序的换行（\\r\\n）。"_s;
    if (foreign.utf8)
        text += u"\r\n文件已被另存为 UTF-8 编码，现已转换后读入；下次保存时将写回 GBK 编码。"_s;
    if (foreign.utf16LittleEndian)
        text += u"\r\n文件已被另存为 UTF-16 LE 编码，现已转换后读入；下次保存时将写回 GBK 编码。"_s;
    if (foreign.utf16BigEndian)
        text += u"\r\n文件已被另存为 UTF-16 BE 编码，现已转换后读入；下次保存时将写回 GBK 编码。"_s;
    if (foreign.emptyLines)
        text += u"\r\n文件中有空行；空行不是记录，下次保存时不再写入。"_s;
    if (foreign.shortLines)
        text += u"\r\n有的行不足六项，缺少的项已按空白读入；下次保存时将按六项写入。"_s;
    if (foreign.cutCharacter)
        text += u"\r\n文件最后一行没有换行，并以半个汉字（双字节字符的第一个字节）结束；"
                u"它已按无法识别的字符（�）读入，下次保存时将这样写入，"
                u"否则此后录入的记录会并入这一行。"_s;
    const QString copyPath = QDir::toNativeSeparators(copy.path);
    switch (copy.outcome) {
    case FoundCopy::Written:
        text += u"\r\n原来的文件已原样复制为：\r\n"_s + copyPath;
        break;
    case FoundCopy::AlreadyKept:
        text += u"\r\n原来的文件此前已原样复制过，副本仍在：\r\n"_s + copyPath;
        break;
    case FoundCopy::NotWritten:
        text += u"\r\n无法把原来的文件复制为：\r\n"_s + copyPath +
                u"\r\n如要保留原来的文件，请现在关闭程序，另行复制一份。"
                u"否则第一次录入或删除时会先询问是否保存，同意后原来的文件将被替换。"_s;
        break;
    }
    return text + u"\r\n请核对列表中的记录。"_s;
}

QString replaceUncopiedQuestion(const QString& storeFile, const QString& lostCharacters) {
    const QString lost =
        lostCharacters.isEmpty()
            ? QString()
            : u"\r\n其中以下字符 GBK 编码中没有，保存后每个都将变成替代符号（�）：\r\n"_s +
                  lostCharacters;
    return aboutFile(u"记录文件："_s, storeFile,
                     u"启动时无法为原来的文件保存副本。现在保存将替换它，"
                     u"其中本程序无法原样写回的内容将不再保留。"_s) +
           lost + kReplaceOrNot;
}

QString replaceUnreadQuestion(const QString& storeFile) {
    return aboutFile(u"记录文件："_s, storeFile,
                     u"启动时无法读取它，列表中没有它原有的记录。现在保存将只用列表中的记录替换它，"
                     u"文件中原有的内容将不再保留。"_s) +
           kReplaceOrNot;
}

QString deletionLogFailedMessage(const QString& logFile) {
    return aboutFile(kCannotWriteLog, logFile,
                     u"这次删去的记录没有存入该文件，以后无法从中找回。"_s);
}

QString restoreNotLoggedMessage(const QString& logFile) {
    return aboutFile(kCannotWriteLog, logFile, u"这次恢复的记录已经保存，但没有记入该文件。"_s);
}
