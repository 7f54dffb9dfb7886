// import without a file reads the default list of the word lists' folder.
#include "CDefaultWordList.h"
#include "WordsToolFixture.h"

#include <fcntl.h>

// Two lists of different sizes lie in a temporary folder, and only "cat" may reach the dictionary:
// reading "words" instead would add dog and plum.
TEST_F(WordsToolTest, ImportWithoutAFileReadsTheSmallestListOfTheFolder)
{
    const std::filesystem::path folder = m_home.Root() / "dict";
    WriteBytes(folder / "words", "cat\ndog\nplum\n");
    WriteBytes(folder / "american-english-small", "cat\n");
    CDefaultWordList::SetFolder(folder.string());
    std::ostringstream out, err;
    const int input = open("/dev/null", O_RDONLY);
    const int status = CWordsTool({out, err, input, false}).Run({"--quiet", "import"});
    close(input);
    // The folder is static state that outlives this test, so it is set back for the tests that
    // follow.
    CDefaultWordList::SetFolder(CDefaultWordList::SYSTEM_FOLDER);
    EXPECT_EQ(status, CWordsTool::DONE) << err.str();
    EXPECT_EQ(CWordDictionary().ListWords(), std::vector<CString> {"cat"});
}
