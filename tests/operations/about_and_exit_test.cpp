#include "operations/about_and_exit.h"

#include "fakes.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

TEST(ShowAbout, ShowsTheSameTextEachTimeEndingWithTheContactLine) {
    FakeInformer informer;
    showAbout(informer);
    showAbout(informer);
    ASSERT_EQ(informer.shown.size(), 2);
    EXPECT_EQ(informer.shown[0].title, u"软件简介"_s);
    EXPECT_EQ(informer.shown[0].text, informer.shown[1].text);
    const QStringList lines = informer.shown[0].text.split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(u"Quorvel"_s));
    EXPECT_TRUE(lines[1].contains(u"example.com"_s));
    EXPECT_FALSE(lines[1].endsWith(u'\r'));
}

TEST(EndProgram, EndsTheProcessWithStatusZeroReleasingTheRegisterLock) {
    const QTemporaryDir dir;
    const QString lockFile = dir.filePath("lq.vx.lock");
    EXPECT_EXIT(
        {
            QLockFile lock(lockFile);
            if (lock.tryLock())
                endProgram(&lock);
            std::_Exit(3);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_FALSE(QFile::exists(lockFile)) << "a lock left behind refuses other computers for ever";
    EXPECT_EXIT(endProgram(nullptr), testing::ExitedWithCode(0), "");
}

} // namespace
