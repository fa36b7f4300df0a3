#include "records/gbk_text.h"

#include <QStringDecoder>
#include <QStringEncoder>

QByteArray toGbk(QStringView text) {
    QStringEncoder encoder("GB18030");
    return encoder.encode(text);
}

QString fromGbk(QByteArrayView bytes) {
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

QByteArray gbkFromUtf8(QByteArrayView utf8) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    return toGbk(QString(decoder.decode(utf8)));
}

QByteArray gbkFromUtf16(QByteArrayView utf16, QSysInfo::Endian byteOrder) {
    QStringDecoder decoder(byteOrder == QSysInfo::BigEndian ? QStringDecoder::Utf16BE
                                                            : QStringDecoder::Utf16LE,
                           QStringDecoder::Flag::Stateless);
    return toGbk(QString(decoder.decode(utf16)));
}
