#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char* argv[]) {
    // Widget tests need no display; every window is drawn off screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The date picker follows the desktop's locale: the same one for every caller, and one
    // that every machine has.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
