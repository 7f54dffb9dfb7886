// The command line: --help and --version print and end the program, no option starts it, Qt's
// own options pass, and anything else is an error with the usage, exit status 2.
#include "CCommandLine.h"
#include "CResourceTable.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using RowPrinting::operator<<;

// The expected texts below repeat these strings, so a change here needs the same change in kUsage
// and in the version rows.
const VERSIONRESOURCE kVersion = { "Wordy", "org.example.Wordy", "wordy", "2.5", "Guess words.", 0 };

// The output is compared as a whole, so spacing, line order and the last line break all count.
const char* const kUsage =
    "Usage: wordy [options]\n"
    "Guess words.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and exit.\n"
    "  -v, --version  Show the version and exit.\n";

// One row holds the arguments and the complete answer. Help and version belong on the output
// stream, errors with the usage on the error stream, and the other stream must stay silent.
struct CommandLineCase {
    const char* name;
    std::vector<const char*> arguments; // after the program's name
    int status;
    std::string out;
    std::string err;
};

class CCommandLineTest : public ::testing::TestWithParam<CommandLineCase> {
protected:
    // The version record must be in place before the first Parse, because the answers are built
    // from it.
    static void SetUpTestSuite() { CResourceTable::SetVersion(kVersion); }
};

TEST_P(CCommandLineTest, AnswersWithItsStatusAndOutput)
{
    const CommandLineCase& row = GetParam();
    // The program's name takes the first place, as in main. No null pointer closes the list, so
    // the count alone tells where it ends.
    std::vector<const char*> argv = { "/usr/games/wordy" };
    argv.insert(argv.end(), row.arguments.begin(), row.arguments.end());
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(CCommandLine::Parse(static_cast<int>(argv.size()), argv.data(), out, err), row.status);
    EXPECT_EQ(out.str(), row.out);
    EXPECT_EQ(err.str(), row.err);
}

const std::string kStart;
// This status tells the caller to go on and start the program, where 0 and 2 are exit statuses.
constexpr int kRun = CCommandLine::RUN_PROGRAM;

// The order of arguments matters in two ways. Help wins over a version option that stands before
// it, but an unknown option wins over help. A Qt option that takes a value consumes the next
// argument, so "offscreen" does not count as an unexpected one, while "-platform" alone is an
// error.
INSTANTIATE_TEST_SUITE_P(Arguments, CCommandLineTest, ::testing::Values(
    CommandLineCase{ "NoArgumentStartsTheProgram", {}, kRun, kStart, kStart },
    CommandLineCase{ "LongHelp", { "--help" }, 0, kUsage, kStart },
    CommandLineCase{ "ShortHelp", { "-h" }, 0, kUsage, kStart },
    CommandLineCase{ "LongVersion", { "--version" }, 0, "Wordy 2.5\n", kStart },
    CommandLineCase{ "ShortVersion", { "-v" }, 0, "Wordy 2.5\n", kStart },
    CommandLineCase{ "HelpWinsOverVersion", { "--version", "--help" }, 0, kUsage, kStart },
    CommandLineCase{ "QtPlatformOptionPasses", { "-platform", "offscreen" }, kRun, kStart, kStart },
    CommandLineCase{ "QtOptionWithEqualsPasses", { "-style=fusion", "-reverse" }, kRun, kStart, kStart },
    CommandLineCase{ "UnknownLongOption", { "--bogus" }, 2, kStart,
                     std::string("wordy: Unknown option 'bogus'.\n") + kUsage },
    CommandLineCase{ "UnknownShortOption", { "-x" }, 2, kStart,
                     std::string("wordy: Unknown option 'x'.\n") + kUsage },
    CommandLineCase{ "UnknownOptionBeforeHelp", { "--bogus", "--help" }, 2, kStart,
                     std::string("wordy: Unknown option 'bogus'.\n") + kUsage },
    CommandLineCase{ "QtOptionWithoutItsValue", { "-platform" }, 2, kStart,
                     std::string("wordy: Missing value after '-platform'.\n") + kUsage },
    CommandLineCase{ "AnArgument", { "words.txt" }, 2, kStart,
                     std::string("wordy: Unexpected argument 'words.txt'.\n") + kUsage }),
    RowName());

} // namespace
