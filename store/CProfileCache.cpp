#include "CProfileCache.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace {

struct Record {
    struct stat identity {};
    bool complete = true;
    // The document is what this process itself wrote to the file, whose identity it took from
    // the new file once renamed into place.
    bool ownWrite = false;
    // Null only while the file is first read. Handed to a transaction, the record goes with it.
    std::shared_ptr<CProfileDocument> document;
};

std::unordered_map<std::string, Record> g_records;
CProfileCache::Clock g_clock;

long long Nanoseconds(const timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

bool SameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && Nanoseconds(a.st_mtim) == Nanoseconds(b.st_mtim) && Nanoseconds(a.st_ctim) == Nanoseconds(b.st_ctim);
}

bool TooRecentToTrust(const struct stat& info)
{
    timespec now {};
    if (g_clock)
        now = g_clock();
    else
        clock_gettime(CLOCK_REALTIME, &now);
    const long long latest = std::max(Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim));
    return Nanoseconds(now) - latest < CProfileCache::TRUST_AFTER_NS;
}

// Reads the open file whole, or past the limit as far as its last whole line within it: nullptr
// when it did, otherwise the reason why not. The buffer is of the file's size (one byte more, to
// see the end without growing), and grows only for a file that grows while it is read.
const char* ReadUpToTheLimit(int fd, struct stat& identity, std::string& bytes, bool& complete)
{
    if (fstat(fd, &identity) != 0)
        return std::strerror(errno);
    if (!S_ISREG(identity.st_mode))
        return "The file is not a regular file";
    constexpr std::size_t limit = CProfileCache::MAX_FILE_BYTES + 1;
    bytes.resize(std::min(static_cast<std::size_t>(identity.st_size) + 1, limit));
    std::size_t filled = 0;
    while (const ssize_t got = read(fd, &bytes[filled], bytes.size() - filled)) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::strerror(errno);
        filled += static_cast<std::size_t>(got);
        if (filled == bytes.size() && filled < limit)
            bytes.resize(std::min(filled * 2, limit));
    }
    complete = filled < limit;
    bytes.resize(std::min(filled, CProfileCache::MAX_FILE_BYTES));
    if (!complete) {
        const std::size_t lastEnd = bytes.find_last_of("\r\n");
        bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    return nullptr;
}

// Reads the file at path into record: nullptr when it did, "" when the file is missing, and
// otherwise the reason why it cannot be read. A file that still holds the record's bytes keeps the
// record's document, which earlier readers may share: only a changed one is parsed.
const char* ReadFile(const std::string& path, Record& record)
{
    // O_NONBLOCK keeps a fifo put in the file's place from stalling the game.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? "" : std::strerror(errno);
    std::string bytes;
    const char* problem = ReadUpToTheLimit(fd, record.identity, bytes, record.complete);
    close(fd);
    if (!problem && (!record.document || *record.document->Bytes() != bytes)) {
        // The old document goes before the new one is parsed, so that two of them are never held at once.
        record.document.reset();
        record.document = std::make_shared<CProfileDocument>(std::move(bytes));
        record.ownWrite = false;
    }
    return problem;
}

// The record of the file as it is now, or nullptr when it is missing or cannot be read. Its own
// write is trusted because the games and the word tool change the file only under its lock and by
// a rename, which gives it another identity.
Record* Current(const std::string& path, std::string& failure, bool trustOwnWrite)
{
    Record& record = g_records[path];
    struct stat now {};
    const bool trusted = record.document && stat(path.c_str(), &now) == 0 && SameIdentity(record.identity, now)
        && ((trustOwnWrite && record.ownWrite) || !TooRecentToTrust(now));
    if (!trusted) {
        if (const char* problem = ReadFile(path, record)) {
            failure = problem;
            g_records.erase(path);
            return nullptr;
        }
    }
    failure = record.complete ? std::string() : CProfileCache::TooLargeReason();
    return &record;
}

} // namespace

void CProfileCache::SetClock(Clock clock)
{
    g_clock = std::move(clock);
}

std::string CProfileCache::TooLargeReason()
{
    return "The file is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB";
}

std::shared_ptr<const CProfileDocument> CProfileCache::Load(const std::string& path, std::string& failure,
                                                            bool trustOwnWrite)
{
    static const std::shared_ptr<const CProfileDocument> empty = std::make_shared<const CProfileDocument>();
    const Record* record = Current(path, failure, trustOwnWrite);
    return record ? record->document : empty;
}

std::shared_ptr<CProfileDocument> CProfileCache::Take(const std::string& path, std::string& failure)
{
    Record* record = Current(path, failure, true);
    if (!record)
        return std::make_shared<CProfileDocument>();
    std::shared_ptr<CProfileDocument> document = std::move(record->document);
    g_records.erase(path);
    // When nobody else reads the cached document it is handed over; otherwise the caller gets a
    // document of its own over the same bytes.
    if (document.use_count() == 1)
        return document;
    return std::make_shared<CProfileDocument>(document->Bytes());
}

void CProfileCache::Remember(const std::string& path, const struct stat& identity,
                             std::shared_ptr<CProfileDocument> document)
{
    g_records[path] = Record {identity, true, true, std::move(document)};
}
