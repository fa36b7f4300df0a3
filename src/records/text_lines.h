#pragma once

#include <QByteArrayView>
#include <QList>

// The line ends of GBK text that an editor may have saved again: Windows, Unix and old Mac
// editors leave "\r\n", a bare "\n" or a bare "\r". No GBK character holds either byte.

// The line end of a file the program writes in rows (the store file, the deletion log), whose
// cells may hold a bare "\r" or "\n" that is written back as it is: "\r\n" wherever the text
// holds one, as the program wrote it; otherwise an editor or a copy converted them all, and a
// line feed, or without one a carriage return, ends each line.
QByteArrayView lineEndOf(QByteArrayView text);

// The lines of a file a person edits by hand (the lab's calendar, the temperature record),
// without their line ends: each "\r\n", bare "\n" and bare "\r" ends a line, however they are
// mixed. An empty rest after the last line end is no line.
QList<QByteArrayView> editorLines(QByteArrayView text);
