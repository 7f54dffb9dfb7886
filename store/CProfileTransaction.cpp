#include "CProfileTransaction.h"

#include "CAtomicFileWriter.h"
#include "CFileLock.h"
#include "CProfileCache.h"
#include "CProfileLocation.h"

CProfileTransaction::CProfileTransaction(const char* fileName) : m_path(CProfileLocation::PathOf(fileName))
{
    if (m_path.empty() || !CProfileLocation::MakeFolder(CProfileLocation::FolderOf(m_path))) {
        m_document = std::make_shared<CProfileDocument>();
        return;
    }
    m_lock = std::make_unique<CFileLock>(m_path + ".lock");
    CProfileCache::Owned file = CProfileCache::Take(m_path);
    m_document = std::move(file.document);
    // Rewriting a file that could not be read, or was read only in part, would lose what was not read.
    m_writable = m_lock->IsHeld() && file.state != CProfileCache::FileState::Unreadable && file.complete;
}

CProfileTransaction::~CProfileTransaction() = default;

CString CProfileTransaction::GetString(const char* section, const char* key, const char* defaultText,
                                       int bufferSize) const
{
    return m_document->GetString(section, key, defaultText, bufferSize);
}

int CProfileTransaction::GetInt(const char* section, const char* key, int defaultValue) const
{
    return m_document->GetInt(section, key, defaultValue);
}

int CProfileTransaction::KeyCount(const char* section) const
{
    return section ? m_document->KeyCount(section) : 0;
}

void CProfileTransaction::WriteString(const char* section, const char* key, const char* value)
{
    if (!m_writable || !section || !key) {
        m_refused = true;
        return;
    }
    switch (m_document->Set(section, key, value ? value : "")) {
    case CProfileDocument::Edit::Changed:
        m_changed = true;
        break;
    case CProfileDocument::Edit::Unchanged:
        break;
    case CProfileDocument::Edit::Refused:
        m_refused = true;
        break;
    }
}

bool CProfileTransaction::Commit()
{
    if (!m_changed)
        return !m_refused;
    m_changed = false;
    CAtomicFileWriter::RemoveLeftovers(m_path);
    std::string content = m_document->Text();
    struct stat written {};
    if (!CAtomicFileWriter::Replace(m_path, content, &written)) {
        m_writable = false;
        return false;
    }
    // The document now belongs to the cache; it must not change under its readers.
    m_writable = false;
    CProfileCache::Remember(m_path, written, std::move(content), m_document);
    return !m_refused;
}
