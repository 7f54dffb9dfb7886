// The start of the windowing system. Qt ends a program that finds no display to open its windows
// on with an abort and several lines of its own; this says so in one line on standard error and
// ends the program with status 1.
#pragma once

#include <QApplication>

#include <memory>

class WindowingStart {
public:
    // The application object on the display the environment names; the program ends here when
    // there is none.
    static std::unique_ptr<QApplication> Open(int& argc, char** argv, const char* programName);
};
