#pragma once

#include "records/found_copy.h"
#include "records/record_store.h"

#include <QString>

// What the user is told when the store file lets the register down, naming the file,
// and why an entry that the file could not carry is refused. Each says what is true of the
// file and the list at that moment.
// Why a save of the file wrote nothing, where the save knows a cause that the user can remove
// (a folder, a pipe or a device in its place; a folder where the new version goes), on lines of
// its own that follow a message about the file; empty otherwise.
QString saveObstacleText(const QString& file, SaveOutcome::Obstacle obstacle);
// Nothing was written; the obstacle, when known, is named with what to do about it.
QString saveFailedMessage(const QString& storeFile,
                          SaveOutcome::Obstacle obstacle = SaveOutcome::None);
// A save in place that failed part-way: the file may hold only part of the register, the list
// still holds all of it, and the next save writes it whole.
QString saveCutShortMessage(const QString& storeFile);
// A deletion that could not be written: the file still holds the rows; when it could be
// read again, the list shows them once more.
QString deletionNotSavedMessage(const QString& storeFile, bool reloaded,
                                SaveOutcome::Obstacle obstacle = SaveOutcome::None);
// A deletion whose save in place failed part-way; the list shows the register after the
// deletion, not the file read again.
QString deletionCutShortMessage(const QString& storeFile);
// Written, but the system did not confirm that the new content reached the disk.
QString saveNotSyncedMessage(const QString& storeFile);
QString unreadableStoreMessage(const QString& storeFile);
QString storeProblemMessage(StoreProblem problem);
// Told once at start when the store file held what a save would not write back byte for byte:
// what was found (another program's line ends or encoding, empty lines, short lines, a last
// character cut in half: nothing else makes a save differ), that every row was read, and where
// the file as found was copied, or that it could not be.
QString foreignStoreMessage(const QString& storeFile, const ForeignText& foreign,
                            const FoundCopy& copy);
// Asked before a save replaces a store file whose original could not be copied at start,
// naming the characters of it that GBK lacks; and before one replaces a file that could not
// be read. Yes saves; no leaves the file as it is and the change in the list.
QString replaceUncopiedQuestion(const QString& storeFile, const QString& lostCharacters);
QString replaceUnreadQuestion(const QString& storeFile);
// A deletion went on although its rows could not be written to the deletion log.
QString deletionLogFailedMessage(const QString& logFile);
// Rows that 恢复 brought back and saved, but could not log under a heading of their own.
QString restoreNotLoggedMessage(const QString& logFile);
