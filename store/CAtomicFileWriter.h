// Replaces a file's whole content so that a reader, a crash or a full disk sees either the old
// file or the new one: write a temporary file beside it, flush it, rename it over the old one.
#pragma once

#include "CWriteStatus.h"

#include <functional>
#include <string>
#include <sys/stat.h>

class CAtomicFileWriter {
public:
    enum class Step { CreateTemporary, Write, SyncFile, Rename };
    // Called before each step; true makes that step fail as a full disk would.
    using FaultHook = std::function<bool(Step)>;

    // ok when the file now holds the content, keeping the old file's owner, group and mode;
    // on failure the old file is untouched, no temporary file remains and the reason is the
    // system's. The path is the file itself: a link there would be replaced by the file (see
    // CWriteTarget). Fills written with the identity of the new file when given.
    static CWriteStatus Replace(const std::string& path, const std::string& content, struct stat* written = nullptr);
    // Removes temporary files that a killed writer left beside the file; call only under the file's lock.
    static void RemoveLeftovers(const std::string& path);

    // Makes chosen steps fail for the life of the object.
    class ScopedFault {
    public:
        explicit ScopedFault(FaultHook hook);
        ~ScopedFault();
        ScopedFault(const ScopedFault&) = delete;
        ScopedFault& operator=(const ScopedFault&) = delete;

    private:
        FaultHook m_previous;
    };
};
