#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The one way the program tells the user anything: an information box with one OK
// button that returns when the user has closed it. Texts and titles are GBK bytes.
//
// Implemented by MainWindow (src/ui/main_window.h), by InfoBoxInformer (src/ui/info_box.h)
// before the window exists, and in the tests by FakeInformer.
class Informer {
public:
    virtual ~Informer() = default;
    virtual void showInfo(const QByteArray& text, const QByteArray& title) = 0;

    // Every message but the about box carries the title 提示.
    void notify(const QByteArray& text) { showInfo(text, kNoticeTitle.toByteArray()); }

    // 提示 in GBK.
    static constexpr QByteArrayView kNoticeTitle = "\xCC\xE1\xCA\xBE";
};
