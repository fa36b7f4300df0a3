#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The text of a file beside the store file that a person may edit, as GBK lines, whatever the
// editor did to it: saved in UTF-8 (with or without its byte-order mark) or in UTF-16 with its
// mark, lines ended by "\r\n", "\n" or "\r". The program writes such files in GBK with "\r\n".
// Each line comes without its line end; nothing after the last line end is no line.
QList<QByteArray> readSideFileLines(QByteArrayView bytes);
