// The program's command line, read before any window exists: --help and --version print and end
// the program; an option that is neither ours nor the windowing system's is an error.
#pragma once

#include <iosfwd>

class CCommandLine {
public:
    // What Parse gives when the command line asks for nothing but the program itself.
    static constexpr int RUN_PROGRAM = -1;
    // Exit statuses, as command-line tools use them.
    static constexpr int EXIT_DONE = 0;
    static constexpr int EXIT_USAGE = 2;

    // RUN_PROGRAM, or the status to exit with once help, the version or an error is printed.
    // The names and the version come from the resource table's version resource.
    static int Parse(int argc, const char* const* argv);
    static int Parse(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};
