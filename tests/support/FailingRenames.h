// Every rename of a file write fails, as on a full disk, while the object lives: nothing reaches
// a file. For the store's tests, which link no Qt.
#pragma once

#include "CAtomicFileWriter.h"
#include "CWriteStatus.h"

#include <filesystem>
#include <gtest/gtest.h>

class FailingRenames {
public:
    // The write failed on the file, for the reason a full disk gives.
    static void ExpectFullDisk(const CWriteStatus& written, const std::filesystem::path& file)
    {
        EXPECT_FALSE(written);
        EXPECT_EQ(written.path, file.string());
        EXPECT_EQ(written.reason, "No space left on device");
    }

private:
    const CAtomicFileWriter::ScopedFault m_fault {
        [](CAtomicFileWriter::Step step) { return step == CAtomicFileWriter::Step::Rename; }};
};

// A store test's fixture, whose home is m_home, with every rename failing while a test runs.
template <typename Fixture>
class WithFailingRenames : public Fixture {
protected:
    // The write failed on the settings file, for the reason a full disk gives.
    void ExpectFullDisk(const CWriteStatus& written) const
    {
        FailingRenames::ExpectFullDisk(written, this->m_home.SettingsPath());
    }

private:
    FailingRenames m_failing;
};
