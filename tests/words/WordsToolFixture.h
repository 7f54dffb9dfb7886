// A private home with a dictionary for each test, and lexigrid-words run in this process on
// it: arguments in; exit status, standard output and standard error out.
#pragma once

#include "CWordDictionary.h"
#include "CWordsTool.h"
#include "FileBytes.h"
#include "TempXdg.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class WordsToolTest : public ::testing::Test {
protected:
    // Runs the tool; "-" reads the file given as standard input, when one is.
    ToolRun Run(const std::vector<std::string>& args, const std::filesystem::path& standardInput = {})
    {
        std::ostringstream out, err;
        const int input = standardInput.empty() ? open("/dev/null", O_RDONLY) : open(standardInput.c_str(), O_RDONLY);
        CWordsTool::Console console {out, err, input, false, (m_home.Root() / "no-system-list").string()};
        ToolRun run;
        run.status = CWordsTool(console).Run(args);
        close(input);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    std::filesystem::path WordList(const std::string& name, const std::string& bytes)
    {
        const std::filesystem::path path = m_home.Root() / name;
        WriteBytes(path, bytes);
        return path;
    }

    std::string DictionaryBytes() const { return ReadBytes(m_home.DictionaryPath()); }
    bool DictionaryExists() const { return std::filesystem::exists(m_home.DictionaryPath()); }

    // The words of one group in slot order, as the game reads them.
    static std::vector<std::string> Group(const char* groupKey)
    {
        const CWordDictionary dictionary;
        std::vector<std::string> words;
        for (int slot = 1; slot <= dictionary.GetCount(groupKey); ++slot)
            words.push_back(dictionary.GetWord(groupKey, slot, "*").str());
        return words;
    }

    // Every group in index order, each in slot order.
    static std::vector<std::vector<std::string>> AllGroups()
    {
        std::vector<std::vector<std::string>> groups;
        for (int group = 0; group < CWordDictionary::GROUP_COUNT; ++group)
            groups.push_back(Group(CWordDictionary::GroupKeyAt(group)));
        return groups;
    }

    TempXdg m_home;
};
