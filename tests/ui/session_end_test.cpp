// The end signals on Linux: told to the window through a socket that the handler writes to.
#include "ui/session_end.h"

#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// Far more signals than the socket holds before the event loop reads it: the handler must
// neither wait for the loop nor leave the error of its failed write behind.
TEST(SessionEndTest, AFloodOfSignalsNeitherBlocksNorChangesErrnoAndEndsTheWindow) {
    SessionEnd sessionEnd(nullptr);
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A handler that waits would never come back: the alarm ends the test instead.
    alarm(10);
    int errnoChanged = 0;
    for (int signal = 0; signal < 20000; ++signal) {
        errno = ENOTTY;
        std::raise(SIGHUP);
        if (errno != ENOTTY)
            ++errnoChanged;
    }
    alarm(0);
    EXPECT_EQ(errnoChanged, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

} // namespace
