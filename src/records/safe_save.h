#pragma once

#include <QByteArrayView>
#include <QString>

// What a save achieved: whether the file now holds the new content, and whether the system has
// also confirmed that it is on the disk, where a power cut cannot undo it.
struct SaveOutcome {
    bool written = false;
    bool synced = false;
    // Not written, and the file may now hold only part of the content: a save in place that
    // failed part-way.
    bool cutShort = false;
    // Not written: the user answered no when asked whether to replace the file.
    bool declined = false;
    // What stood in the way when nothing was written, where it is something the user can move.
    enum Obstacle {
        None,
        // The file, or what its link leads to, is no regular file: a folder, a pipe, a device.
        // It is never written or replaced.
        StoreNotAFile,
        // The name the new version is written under is taken by a folder, or by a file that the
        // save could not remove.
        UnfinishedSaveInTheWay,
    };
    Obstacle obstacle = None;
    explicit operator bool() const { return written && synced; }
};

// The one save of every file the program writes whole beside the store file (the register, the
// lab's calendar, the temperature record): replaced whole and atomically, so that afterwards it
// holds either its former content or the new bytes, never a mixture. The new version is written
// under unfinishedSavePath, put on the disk, renamed over the file, and the folder put on the
// disk. A file reached through a link is saved where the link leads; a read-only file is kept;
// only a regular file is replaced, or a missing one created. Where the folder takes no new file
// but the file itself may be written, it is written in place instead, which a crash part-way
// could leave cut short.
SaveOutcome saveFileBytes(const QString& path, QByteArrayView bytes);

// Where a save writes the new version before renaming it over the file: the file's name with
// ".saving" added. A crash before the rename leaves it there; no other program's file has this
// name.
QString unfinishedSavePath(const QString& file);
void removeUnfinishedSave(const QString& file);
