// main() for a test executable: a real QApplication, set up as the program sets itself up.
#pragma once

#include "Application.h"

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
