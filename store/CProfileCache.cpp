#include "CProfileCache.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace {


struct Record {
    struct stat identity {};
    bool complete = true;
    // The document is what this process itself wrote to the file, whose identity it took from
    // the new file before renaming it into place.
    bool ownWrite = false;
    // Holds the file's bytes; handed to a transaction, the record goes with it.
    std::shared_ptr<CProfileDocument> document;
};

std::unordered_map<std::string, Record>& Records()
{
    static std::unordered_map<std::string, Record> records;
    return records;
}

long long Nanoseconds(const timespec& time)
{
    return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

bool SameIdentity(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && Nanoseconds(a.st_mtim) == Nanoseconds(b.st_mtim) && Nanoseconds(a.st_ctim) == Nanoseconds(b.st_ctim);
}

CProfileCache::Clock& TheClock()
{
    static CProfileCache::Clock clock;
    return clock;
}

bool TooRecentToTrust(const struct stat& info)
{
    timespec now {};
    if (TheClock())
        now = TheClock()();
    else
        clock_gettime(CLOCK_REALTIME, &now);
    const long long latest = std::max(Nanoseconds(info.st_mtim), Nanoseconds(info.st_ctim));
    return Nanoseconds(now) - latest < CProfileCache::TRUST_AFTER_NS;
}

// Reads the file into a buffer of its size (one byte more, to see the end without growing), and
// grows it only for a file that grows while it is read.
bool ReadWhole(int fd, const struct stat& info, std::string& bytes, bool& complete)
{
    constexpr std::size_t limit = CProfileCache::MAX_FILE_BYTES + 1;
    const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
    bytes.resize(std::min(size + 1, limit));
    std::size_t filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            if (filled == limit)
                break;
            bytes.resize(std::min(filled * 2, limit));
        }
        const ssize_t got = read(fd, &bytes[filled], bytes.size() - filled);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    if (filled > CProfileCache::MAX_FILE_BYTES) {
        complete = false;
        bytes.resize(CProfileCache::MAX_FILE_BYTES);
        const std::size_t lastEnd = bytes.find_last_of("\r\n");
        bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    return true;
}

void Fail(CProfileCache::Status& status, int error)
{
    status.state = error == ENOENT ? CProfileCache::FileState::Missing : CProfileCache::FileState::Unreadable;
    status.failure = error == ENOENT ? std::string() : std::strerror(error);
}

// Whether the file from its start holds exactly bytes and nothing more, read piece by piece
// so that a file found unchanged costs no buffer of its size.
bool HoldsExactly(int fd, const std::string& bytes)
{
    char piece[1 << 16];
    std::size_t compared = 0;
    while (true) {
        const ssize_t got = read(fd, piece, sizeof piece);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return compared == bytes.size();
        const auto size = static_cast<std::size_t>(got);
        if (size > bytes.size() - compared || std::memcmp(piece, bytes.data() + compared, size) != 0)
            return false;
        compared += size;
    }
}

// Reads the file into its record, parsing it only when its content differs from the record's;
// nullptr, with the reason in status, when it cannot be read.
Record* ReadFile(const std::string& path, CProfileCache::Status& status)
{
    // O_NONBLOCK keeps a fifo put in the file's place from stalling the game.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        Fail(status, errno);
        Records().erase(path);
        return nullptr;
    }
    struct stat identity {};
    std::string bytes;
    bool complete = true;
    bool ok = fstat(fd, &identity) == 0;
    int error = errno;
    if (ok && !S_ISREG(identity.st_mode)) {
        ok = false;
        error = 0;
    }
    const auto found = Records().find(path);
    if (ok && found != Records().end() && found->second.complete && found->second.document
        && static_cast<off_t>(found->second.document->Bytes()->size()) == identity.st_size) {
        if (HoldsExactly(fd, *found->second.document->Bytes())) {
            close(fd);
            found->second.identity = identity;
            return &found->second;
        }
        ok = lseek(fd, 0, SEEK_SET) == 0;
    }
    if (ok && !ReadWhole(fd, identity, bytes, complete)) {
        ok = false;
        error = errno;
    }
    close(fd);
    if (!ok) {
        Fail(status, error);
        if (error == 0)
            status.failure = "The file is not a regular file";
        Records().erase(path);
        return nullptr;
    }
    Record& record = Records()[path];
    record.ownWrite = false;
    if (!record.document || *record.document->Bytes() != bytes) {
        // The old document goes first, so that two of them are never held at once.
        record.document.reset();
        record.document = std::make_shared<CProfileDocument>(std::move(bytes));
    }
    record.identity = identity;
    record.complete = complete;
    return &record;
}

// The record of the file as it is now, or nullptr with the reason in state. A file too recent
// for its times to be trusted is compared by content, unless trustOwnWrite and the record holds
// what this process wrote: the games and the word tool change the file only under its lock and
// by a rename, which gives it another identity.
Record* Current(const std::string& path, CProfileCache::Status& status, bool trustOwnWrite)
{
    struct stat now {};
    if (stat(path.c_str(), &now) != 0) {
        Fail(status, errno);
        Records().erase(path);
        return nullptr;
    }
    const auto found = Records().find(path);
    Record* record = found != Records().end() && SameIdentity(found->second.identity, now)
            && ((trustOwnWrite && found->second.ownWrite) || !TooRecentToTrust(now))
        ? &found->second
        : ReadFile(path, status);
    if (record) {
        status.state = CProfileCache::FileState::Present;
        status.complete = record->complete;
        if (!status.complete)
            status.failure = CProfileCache::TooLargeReason();
    }
    return record;
}

} // namespace

void CProfileCache::SetClock(Clock clock)
{
    TheClock() = std::move(clock);
}

std::string CProfileCache::TooLargeReason()
{
    return "The file is larger than " + std::to_string(MAX_FILE_BYTES >> 20) + " MiB";
}

CProfileCache::Shared CProfileCache::Load(const std::string& path, bool trustOwnWrite)
{
    static const std::shared_ptr<const CProfileDocument> empty = std::make_shared<const CProfileDocument>();
    Shared shared;
    const Record* record = Current(path, shared, trustOwnWrite);
    shared.document = record ? record->document : empty;
    return shared;
}

CProfileCache::Owned CProfileCache::Take(const std::string& path)
{
    Owned owned;
    Record* record = Current(path, owned, true);
    if (!record) {
        owned.document = std::make_shared<CProfileDocument>();
        return owned;
    }
    // When nobody else reads the cached document it is handed over; otherwise the caller gets a
    // document of its own over the same bytes.
    if (record->document.use_count() == 1)
        owned.document = std::move(record->document);
    else
        owned.document = std::make_shared<CProfileDocument>(record->document->Bytes());
    Records().erase(path);
    return owned;
}

void CProfileCache::Remember(const std::string& path, const struct stat& identity,
                             std::shared_ptr<CProfileDocument> document)
{
    Records().erase(path);
    // A file beyond the limit reads back only in part, as a fresh read would see it.
    if (static_cast<std::size_t>(identity.st_size) <= MAX_FILE_BYTES)
        Records()[path] = Record {identity, true, true, std::move(document)};
}
