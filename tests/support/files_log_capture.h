#pragma once

#include <QByteArrayView>
#include <QDir>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Keeps what the program logs under quorvel.files while it lives; every other message goes on
// to the handler before it. One at a time.
class FilesLogCapture {
public:
    FilesLogCapture() : previous_(qInstallMessageHandler(&FilesLogCapture::handle)) {
        current() = this;
    }
    ~FilesLogCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    FilesLogCapture(const FilesLogCapture&) = delete;
    FilesLogCapture& operator=(const FilesLogCapture&) = delete;

    // Whether exactly one message was logged, and it names the file as the system writes it.
    bool loggedOnce(const QString& file) const {
        return messages.size() == 1 && messages[0].contains(QDir::toNativeSeparators(file));
    }

    QStringList messages;

private:
    static FilesLogCapture*& current() {
        static FilesLogCapture* capture = nullptr;
        return capture;
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        FilesLogCapture* const capture = current();
        if (capture && QByteArrayView(context.category) == "quorvel.files")
            capture->messages.append(text);
        else if (capture && capture->previous_)
            capture->previous_(type, context, text);
    }

    QtMessageHandler previous_;
};
