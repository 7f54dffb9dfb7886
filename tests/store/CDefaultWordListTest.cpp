// Which word list an import takes when it is given none, by the files a folder holds.
#include "CDefaultWordList.h"

#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// The two links differ in whether their target exists, which decides if the name counts as a file.
enum class Entry { File, Folder, LinkToFile, BrokenLink };

struct Present {
    const char* name;
    Entry entry;
};

// Puts one entry into a folder that must already exist.
void Make(const std::filesystem::path& folder, const Present& present)
{
    const std::filesystem::path path = folder / present.name;
    switch (present.entry) {
    case Entry::File: WriteBytes(path, "cat\n"); break;
    case Entry::Folder: std::filesystem::create_directories(path); break;
    case Entry::LinkToFile:
        // The target's name is none of the list names, so it cannot be taken as a list itself.
        WriteBytes(folder / "target", "cat\n");
        std::filesystem::create_symlink(folder / "target", path);
        break;
    // Nothing creates "nowhere", and create_symlink does not ask for an existing target, so the
    // link dangles.
    case Entry::BrokenLink: std::filesystem::create_symlink(folder / "nowhere", path); break;
    }
}

} // namespace

TEST(DefaultWordList, TakesTheFirstOfTheSmallListsThatIsAFileElseTheSystemList)
{
    // The order is american, british, then "words", which is the answer even in an empty folder. A
    // folder or a dangling link under a list's name is passed over. A working link is given by its
    // own name, not its target's.
    const struct {
        const char* name;
        std::vector<Present> present;
        const char* taken;
    } cases[] = {
        {"nothing", {}, "words"},
        {"the system list only", {{"words", Entry::File}}, "words"},
        {"all three", {{"words", Entry::File}, {"british-english-small", Entry::File}, {"american-english-small", Entry::File}},
         "american-english-small"},
        {"british and the system list", {{"words", Entry::File}, {"british-english-small", Entry::File}},
         "british-english-small"},
        {"american as a link", {{"american-english-small", Entry::LinkToFile}, {"words", Entry::File}},
         "american-english-small"},
        {"american as a folder", {{"american-english-small", Entry::Folder}, {"british-english-small", Entry::File}},
         "british-english-small"},
        {"a broken link before the system list", {{"american-english-small", Entry::BrokenLink}, {"words", Entry::File}},
         "words"},
        {"the system list a link", {{"words", Entry::LinkToFile}}, "words"},
    };
    for (const auto& c : cases) {
        // A new home for each case keeps the files of one from being found in the next.
        TempXdg home;
        const std::filesystem::path folder = home.Root() / "dict";
        std::filesystem::create_directories(folder);
        for (const Present& present : c.present)
            Make(folder, present);
        const std::string expected = (folder / c.taken).string();
        CDefaultWordList::SetFolder(folder.string());
        EXPECT_EQ(CDefaultWordList::Path(), expected) << c.name;
        // The folder is static state shared by the whole process, so it is set back here, or later
        // tests would search this case's folder. The check above is an EXPECT, which lets this
        // line run even when it fails.
        CDefaultWordList::SetFolder(CDefaultWordList::SYSTEM_FOLDER);
    }
}
