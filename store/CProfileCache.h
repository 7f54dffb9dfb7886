// The parsed profile files of this process, one record a file. Every use checks the file with one
// stat (device, inode, size, modification and change time), and compares the content when its time
// is too recent to trust, so that a change by another program is seen at once while an unchanged
// file is not parsed again. The game uses the store from its one thread only, so the cache takes
// no lock.
#pragma once

#include "CProfileDocument.h"

#include <cstddef>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>

class CProfileCache {
public:
    // Larger files are read only this far, to their last whole line, and never rewritten.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t(64) << 20;
    // A file whose times are less than this old may change again and keep them.
    static constexpr long long TRUST_AFTER_NS = 2'000'000'000LL;
    // The clock that the file's times are compared with: the system's real-time clock unless a
    // test sets its own, to have a file taken as old enough without waiting (nullptr restores it).
    using Clock = std::function<timespec()>;
    static void SetClock(Clock clock);
    // Why a file past MAX_FILE_BYTES is read only in part, and is not written.
    static std::string TooLargeReason();

    // The file as it is now, to read; empty when it is missing or cannot be read. failure says why
    // it could not be read whole, and is empty when it was, or is missing. trustOwnWrite takes a
    // file that this process wrote last, and that still has the identity it wrote, as it is
    // without comparing it even while its times are recent.
    static std::shared_ptr<const CProfileDocument> Load(const std::string& path, std::string& failure,
                                                        bool trustOwnWrite = false);
    // As Load with trustOwnWrite, as a document of the caller's own to edit; the cache then holds
    // nothing of the file until Remember.
    static std::shared_ptr<CProfileDocument> Take(const std::string& path, std::string& failure);
    // Takes note of a document just written to the file (its Bytes() are the file's, within the
    // limit), which now has the given identity: later reads share it.
    static void Remember(const std::string& path, const struct stat& identity,
                         std::shared_ptr<CProfileDocument> document);
};
