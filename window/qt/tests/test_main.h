// A QtTest main that pins what the window's text and pixels depend on: the test platform, one
// device pixel per logical pixel, 96 dots per inch, no desktop theme and the C locale.
// RESISTOR_TEST_PLATFORM is set by the build: the headless one where it finds the system's fonts.
#pragma once

#include <QApplication>
#include <QLocale>
#include <QTest>

#define RESISTOR_TEST_MAIN(TestClass) RESISTOR_TEST_MAIN_AT_SCALE(TestClass, "1")

#define RESISTOR_TEST_MAIN_AT_SCALE(TestClass, scale)                                              \
    int main(int argc, char *argv[]) {                                                             \
        qputenv("QT_QPA_PLATFORM", RESISTOR_TEST_PLATFORM);                                        \
        qputenv("QT_SCALE_FACTOR", scale);                                                         \
        qputenv("QT_FONT_DPI", "96");                                                              \
        qunsetenv("QT_QPA_PLATFORMTHEME");                                                         \
        QApplication application(argc, argv);                                                      \
        QLocale::setDefault(QLocale::c());                                                         \
        QApplication::setDoubleClickInterval(20);                                                  \
        TestClass test;                                                                            \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
