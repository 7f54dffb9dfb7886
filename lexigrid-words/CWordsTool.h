// The lexigrid-words command line: reads the arguments, runs one command on the player's
// dictionary and answers as command-line tools do: 0 when done, 1 when nothing was done or a
// word was refused, 2 on an error, which standard error names in one line with the file and the reason.
#pragma once

#include "CDefaultWordList.h"
#include "CString.h"
#include "CWriteStatus.h"

#include <ostream>
#include <string>
#include <vector>

class CWordsTool {
public:
    enum Status { DONE = 0, NOTHING = 1, FAILED = 2 };
    static constexpr const char* WORD_LIST_PACKAGE = "wamerican";

    struct Console {
        std::ostream& out;
        std::ostream& err;
        int standardInput = 0;      // what "import -" reads
        bool errIsTerminal = false; // progress bars are drawn only then
        std::string systemWordList = CDefaultWordList::Path(); // what import reads without a file
    };

    explicit CWordsTool(Console console);

    // args: the arguments after the program's name.
    int Run(const std::vector<std::string>& args);

private:
    struct Options {
        std::string command;
        std::vector<std::string> operands;
        bool dryRun = false;
        bool keepCapitals = false;
        bool quiet = false;
    };

    int Import(const Options& options);
    int List(const Options& options);
    int Add(const Options& options);
    int Remove(const Options& options);
    int Export(const Options& options);
    int Stats(const Options& options);

    int UsageError(const std::string& problem);
    // One line on standard error: the program, what it is about, and what happened.
    void Complain(const std::string& subject, const std::string& text);
    int Fail(const std::string& name, const std::string& reason);
    // DONE when the dictionary was read whole or is missing; FAILED, with the file and the
    // reason, when it could not be (larger than the read limit, a loop of links, unreadable).
    int CheckReadable();
    int WriteFailed(const CWriteStatus& result);
    void PrintHelp();

    Console m_console;
};
