#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// A file beside the store file that a person edits by hand: whatever the editor did to it, its
// text as the program's GBK bytes and its lines. The store file's own reader tells the same
// encodings apart the same way (record_store.cpp).

// UTF-16 with its byte-order mark, and UTF-8 with or without one, converted to GBK (a
// character that GBK lacks to kNotGbk); anything else taken as GBK already.
QByteArray editorTextAsGbk(QByteArrayView bytes);

// The lines of GBK text, without their line ends: "\r\n", a bare "\n" or a bare "\r" each end
// a line, as Windows, Unix and old Mac editors leave them; no GBK character holds either byte.
// An empty rest after the last line end is no line.
QList<QByteArrayView> editorLines(QByteArrayView text);
