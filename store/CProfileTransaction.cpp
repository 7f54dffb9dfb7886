#include "CProfileTransaction.h"

#include "CAtomicFileWriter.h"
#include "CProfileCache.h"
#include "CProfileLocation.h"

CProfileTransaction::CProfileTransaction(const char* fileName) : m_path(CProfileLocation::PathOf(fileName))
{
    if (m_path.empty()) {
        m_document = std::make_shared<CProfileDocument>();
        m_outcome = CWriteStatus {false, fileName ? fileName : "", CProfileLocation::NO_FOLDER};
        return;
    }
    // The file is read under the lock, so that no other program's write falls between the read and ours.
    m_target.emplace(m_path);
    std::string readFailure;
    m_document = CProfileCache::Take(m_path, readFailure);
    m_outcome = m_target->Status();
    // Rewriting a file that could not be read, or was read only in part, would lose what was not read.
    if (!readFailure.empty())
        Refuse(readFailure);
    m_writable = m_outcome.ok;
}

void CProfileTransaction::Refuse(const std::string& reason)
{
    if (m_outcome)
        m_outcome = CWriteStatus {false, m_path, reason};
}

void CProfileTransaction::WriteString(const char* section, const char* key, const char* value)
{
    // A missing key is refused as a missing section is.
    WriteStrings(key ? section : nullptr, {CProfileDocument::KeyValue {key ? key : "", value ? value : ""}});
}

void CProfileTransaction::WriteStrings(const char* section, const std::vector<CProfileDocument::KeyValue>& writes)
{
    if (!m_writable || writes.empty())
        return;
    const CProfileDocument::EditCount done = section ? m_document->SetEach(section, writes)
                                                     : CProfileDocument::EditCount {0, writes.size()};
    m_changed = m_changed || done.changed > 0;
    if (done.refused > 0)
        Refuse("A section or key of that name cannot be stored");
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
    if (text.size() > CProfileCache::MAX_FILE_BYTES) {
        Refuse("The file would be larger than " + std::to_string(CProfileCache::MAX_FILE_BYTES >> 20) + " MiB");
        return m_outcome;
    }
    CAtomicFileWriter::RemoveLeftovers(m_target->File());
    struct stat written {};
    const CWriteStatus replaced = CAtomicFileWriter::Replace(m_target->File(), text, &written);
    if (!replaced)
        return replaced;
    CProfileCache::Remember(m_path, written, m_document);
    return m_outcome;
}
