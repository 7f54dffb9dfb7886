// A disk on which every file write fails at its rename while it is full, as it is from the start;
// and the message in which the windows tell the player so.
#pragma once

#include "CAtomicFileWriter.h"

#include <QString>
#include <filesystem>

class FullDisk {
public:
    void Fill() { m_full = true; }
    void Free() { m_full = false; }

    // What the player reads when the change could not be saved to the file.
    static QString Message(const QString& change, const std::filesystem::path& file)
    {
        return change + " could not be saved.\n\nFile: " + QString::fromStdString(file.string())
            + "\nReason: No space left on device";
    }

private:
    bool m_full = true;
    const CAtomicFileWriter::ScopedFault m_fault {
        [this](CAtomicFileWriter::Step step) { return m_full && step == CAtomicFileWriter::Step::Rename; }};
};
