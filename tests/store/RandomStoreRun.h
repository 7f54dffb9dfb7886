// One random run of the store against its plain model: a random settings file and dictionary,
// then random steps of every operation that writes, all in one program. After each step every
// read the store offers is compared with the model, so are a fresh parse of the bytes on disk and
// the bytes themselves, and every line that no write touched must still be in the file as given.
#pragma once

#include "Choices.h"
#include "RandomInput.h"
#include "StoreModel.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

class CProfileTransaction;
struct HIGHSCOREENTRY;

class RandomStoreRun {
public:
    // Works on the two files of the XDG home that the caller has set up (TempXdg).
    RandomStoreRun(Choices& choices, std::filesystem::path settingsPath, std::filesystem::path dictionaryPath);

    // Gives the two files and takes at most steps steps: false at the first step after which the
    // store and the model disagree.
    bool Run(int steps);
    // The step that failed (0 for the files as given), what differed, and the run up to there.
    std::string Report() const;
    int FailedStep() const { return m_step; }

private:
    struct File {
        const char* name;
        std::filesystem::path path;
        ProfileModel* model;
        struct stat identity;
        int edits;
    };

    void GiveFiles();
    std::string TakeStep();
    std::string WriteString();
    std::string Transaction();
    std::string RunOfEdits();
    std::string AddWord();
    std::string AddWords(bool asBatch);
    std::string DeleteWord();
    std::string InsertScore();
    std::string ResetScores();
    std::string SaveLevel();
    std::string UpdateStatistics();
    std::string ResetStatistics();
    std::string ReplaceFile();

    File& AnyFile();
    std::string KnownWord();
    std::string WriteInTransaction(CProfileTransaction& transaction, File& file, bool& refused);
    void Commit(CProfileTransaction& transaction, const std::string& what, bool refused);

    void Check();
    void CheckFile(File& file);
    template <typename Reader>
    void CheckReads(const Reader& reader, const ProfileModel& model, const std::string& who);
    void CheckProfileFileReads(const File& file);
    void CheckDictionary();
    void CheckTable(const StoreModel::Table& expected, const HIGHSCOREENTRY (&rows)[3], const std::string& who);
    void CheckSettings();
    void CheckStatistics(const LEVELSTATISTICS (&levels)[STATISTICS_LEVELS], const std::string& who);
    void Differ(const std::string& what);

    Choices& m_choices;
    RandomInput m_input;
    StoreModel m_model;
    File m_files[2];
    int m_step = 0;
    std::vector<std::string> m_listed; // the model's words as last checked
    std::vector<std::string> m_history;
    std::vector<std::string> m_differences;
};
