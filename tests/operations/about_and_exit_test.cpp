#include "operations/about_and_exit.h"

#include "fakes.h"

#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ShowAbout, ShowsTheSameTextEachTimeEndingWithTheContactLine) {
    FakeInformer informer;
    showAbout(informer);
    showAbout(informer);
    ASSERT_EQ(informer.shown.size(), 2);
    EXPECT_EQ(informer.shown[0].title, gbk(u"软件简介"));
    EXPECT_EQ(informer.shown[0].text, informer.shown[1].text);
    const QList<QByteArray> lines = informer.shown[0].text.split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Quorvel"));
    EXPECT_TRUE(lines[1].contains("example.com"));
    EXPECT_FALSE(lines[1].endsWith('\r'));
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
