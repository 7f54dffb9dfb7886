// What lexigrid-words imports, the Delete Word dialog lists, in the order of its list command.
#include "CDeleteWordDlg.h"
#include "CWordsTool.h"
#include "DialogTestFixture.h"
#include "FileBytes.h"
#include "resource.h"

#include <QComboBox>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

// A word list is imported by the tool, read back through its list command and compared with the
// dialog's combo box, all on one private dictionary, so the import has to run first.
class WordsToolDialogTest : public DialogTest {
protected:
    // Runs lexigrid-words on the private dictionary and gives its standard output.
    static std::string RunTool(const std::vector<std::string>& args)
    {
        std::ostringstream out, err;
        const int input = open("/dev/null", O_RDONLY);
        CWordsTool::Console console {out, err, input, false};
        const int status = CWordsTool(console).Run(args);
        close(input);
        // An upper bound instead of DONE: a run that ends in NOTHING passes too.
        EXPECT_LE(status, CWordsTool::NOTHING) << err.str();
        return out.str();
    }
};

} // namespace

TEST_F(WordsToolDialogTest, TheDeleteWordDialogListsTheImportedWordsAsTheListCommandDoes)
{
    const std::filesystem::path list = m_home.Root() / "words.txt";
    // Nine of the eleven lines become words: "don't" has an apostrophe, "abcdefgh" is one letter
    // over the limit of seven, and "tree" must lose its CR.
    WriteBytes(list, "zebra\ncat\nApple\nTram\napple\nCat\ndon't\nbob\ntree\r\nBob\nabcdefgh\n");
    RunTool({"--keep-capitals", "--quiet", "import", list.string()});
    QStringList listed;
    for (const QString& line : QString::fromStdString(RunTool({"list"})).split('\n', Qt::SkipEmptyParts))
        listed << line;
    // Capitals do not count in the order, and words equal but for case keep the order of import:
    // Apple before apple, yet bob before Bob.
    ASSERT_EQ(listed, (QStringList {"Apple", "apple", "bob", "Bob", "cat", "Cat", "Tram", "tree", "zebra"}));

    CDeleteWordDlg dlg;
    ModalAnswerer answers;
    answers.Dialog("Dictionary: Delete Word", [&](QWidget* window) {
        QComboBox* entries = ModalAnswerer::Control<QComboBox>(window, IDC_STORED_WORDS);
        QStringList shown;
        for (int i = 0; i < entries->count(); ++i)
            shown << entries->itemText(i);
        EXPECT_EQ(shown, listed);
        ModalAnswerer::Press(window, Qt::Key_Escape);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
}
