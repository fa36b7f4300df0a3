#pragma once

#include <QString>
#include <QStringView>

// The one way the program tells the user anything: an information box with one OK
// button that returns when the user has closed it, and, where the program must not go on
// without a yes, a question with a yes and a no button. Texts and titles are what the user
// reads; a message that quotes the register decodes its bytes where it is built.
//
// Implemented by MainWindow (src/ui/main_window.h), by InfoBoxInformer (src/ui/info_box.h)
// before the window exists, and in the tests by FakeInformer.
class Informer {
public:
    virtual ~Informer() = default;
    virtual void showInfo(const QString& text, const QString& title) = 0;
    // True only when the user chose yes; no is the default, and closing the box answers no.
    virtual bool askYesNo(const QString& text, const QString& title) = 0;

    // Every message but the about box carries the title 提示.
    void notify(const QString& text) { showInfo(text, kNoticeTitle.toString()); }
    bool ask(const QString& text) { return askYesNo(text, kNoticeTitle.toString()); }

    static constexpr QStringView kNoticeTitle = u"提示";
};
