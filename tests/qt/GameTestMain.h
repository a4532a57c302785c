// main() for a test that looks at Qt itself: a real QApplication, set up as the program sets itself up.
#pragma once

#include "QtApplication.h"
#include "QtNative.h"

#include <QApplication>
#include <QTest>

#define GAME_TEST_MAIN(TestClass)                                                                          \
    int main(int argc, char** argv)                                                                        \
    {                                                                                                      \
        QApplication app(argc, argv);                                                                      \
        platform::configureApplication();                                                                  \
        TestClass test;                                                                                    \
        return QTest::qExec(&test, argc, argv);                                                            \
    }
