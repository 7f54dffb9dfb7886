#include "CProfileTransaction.h"

#include "CAtomicFileWriter.h"
#include "CFileLock.h"
#include "CProfileCache.h"
#include "CProfileLocation.h"
#include "CWriteTarget.h"

#include <cstring>

#include <utility>

CProfileTransaction::CProfileTransaction(const char* fileName) : m_path(CProfileLocation::PathOf(fileName))
{
    if (m_path.empty()) {
        m_document = std::make_shared<CProfileDocument>();
        m_outcome = CWriteStatus {false, fileName ? fileName : "", "No folder is known for this file"};
        return;
    }
    m_outcome = Prepare();
    CProfileCache::Owned file = CProfileCache::Take(m_path);
    m_document = std::move(file.document);
    // Rewriting a file that could not be read, or was read only in part, would lose what was not read.
    if (m_outcome && file.state == CProfileCache::FileState::Unreadable)
        m_outcome = Refusal("The file could not be read");
    if (m_outcome && !file.complete)
        m_outcome = Refusal(file.failure);
    m_writable = static_cast<bool>(m_outcome);
}

CProfileTransaction::~CProfileTransaction() = default;

CWriteStatus CProfileTransaction::Prepare()
{
    CWriteStatus ready = CWriteTarget::MakeFolder(CProfileLocation::FolderOf(m_path));
    if (!ready)
        return CWriteStatus {false, m_path, ready.reason};
    ready = CWriteTarget::Resolve(m_path, m_target);
    if (!ready)
        return ready;
    m_lock = std::make_unique<CFileLock>(CProfileLocation::FolderOf(m_target));
    if (!m_lock->IsHeld())
        return Refusal(std::strerror(m_lock->Error()));
    return CWriteStatus();
}

CWriteStatus CProfileTransaction::Refusal(const std::string& reason) const
{
    return CWriteStatus {false, m_path, reason};
}

void CProfileTransaction::WriteString(const char* section, const char* key, const char* value)
{
    if (!key) {
        if (m_writable)
            RefuseName();
        return;
    }
    WriteStrings(section, {CProfileDocument::KeyValue {key, value ? value : ""}});
}

void CProfileTransaction::WriteStrings(const char* section, const std::vector<CProfileDocument::KeyValue>& writes)
{
    if (!m_writable || writes.empty())
        return;
    const CProfileDocument::EditCount done = section ? m_document->SetEach(section, writes.data(), writes.size())
                                                     : CProfileDocument::EditCount {0, writes.size()};
    m_changed = m_changed || done.changed > 0;
    if (done.refused > 0)
        RefuseName();
}

void CProfileTransaction::RefuseName()
{
    if (m_outcome)
        m_outcome = Refusal("A section or key of that name cannot be stored");
}

CWriteStatus CProfileTransaction::Commit()
{
    if (!m_changed)
        return m_outcome;
    m_changed = false;
    // The document now belongs to the cache or to nobody; it must not change any more.
    m_writable = false;
    // The document is left as written, whether or not the write succeeds: nobody reads it unless it does.
    const std::string& text = m_document->TakeText();
    // A file its reader would stop short of is never written.
    if (text.size() > CProfileCache::MAX_FILE_BYTES)
        return m_outcome ? Refusal("The file would be larger than " + std::to_string(CProfileCache::MAX_FILE_BYTES >> 20) + " MiB") : m_outcome;
    CAtomicFileWriter::RemoveLeftovers(m_target);
    struct stat written {};
    const CWriteStatus replaced = CAtomicFileWriter::Replace(m_target, text, &written);
    if (!replaced)
        return replaced;
    CProfileCache::Remember(m_path, written, m_document);
    return m_outcome;
}
