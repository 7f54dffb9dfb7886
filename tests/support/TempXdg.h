// A fresh, private home for one test: XDG_CONFIG_HOME and XDG_DATA_HOME point into a new
// temporary folder for the life of the object, so no test touches the files of the person running it.
// The folder is made in the system's temporary folder, or in base when one is given.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

class TempXdg {
public:
    explicit TempXdg(const std::filesystem::path& base = std::filesystem::temp_directory_path())
    {
        std::string pattern = (base / "lexigrid-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        m_root = pattern;
        m_config = m_root / "config";
        m_data = m_root / "data";
        Remember("XDG_CONFIG_HOME", m_oldConfig);
        Remember("XDG_DATA_HOME", m_oldData);
        Remember("HOME", m_oldHome);
        setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
        setenv("XDG_DATA_HOME", m_data.c_str(), 1);
        setenv("HOME", (m_root / "home").c_str(), 1);
    }

    ~TempXdg()
    {
        Restore("XDG_CONFIG_HOME", m_oldConfig);
        Restore("XDG_DATA_HOME", m_oldData);
        Restore("HOME", m_oldHome);
        std::error_code ignored;
        std::filesystem::permissions(m_root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(m_root, ignored);
    }

    TempXdg(const TempXdg&) = delete;
    TempXdg& operator=(const TempXdg&) = delete;

    // A folder in memory where the system has one, else the temporary folder: a test that writes
    // thousands of files, each write synced with its folder, costs microseconds a write there.
    static std::filesystem::path InMemoryBase()
    {
        std::error_code error;
        if (std::filesystem::is_directory("/dev/shm", error) && access("/dev/shm", W_OK | X_OK) == 0)
            return "/dev/shm";
        return std::filesystem::temp_directory_path();
    }

    const std::filesystem::path& Root() const { return m_root; }
    // Where the settings file "Lexigrid.ini" lives.
    std::filesystem::path SettingsPath() const { return m_config / "lexigrid" / "Lexigrid.ini"; }
    // Where the dictionary "Lexigrid.dct" lives.
    std::filesystem::path DictionaryPath() const { return m_data / "lexigrid" / "Lexigrid.dct"; }

private:
    struct Saved {
        bool present = false;
        std::string value;
    };

    static void Remember(const char* name, Saved& saved)
    {
        const char* value = std::getenv(name);
        saved.present = value != nullptr;
        saved.value = value ? value : "";
    }

    static void Restore(const char* name, const Saved& saved)
    {
        if (saved.present)
            setenv(name, saved.value.c_str(), 1);
        else
            unsetenv(name);
    }

    std::filesystem::path m_root, m_config, m_data;
    Saved m_oldConfig, m_oldData, m_oldHome;
};
