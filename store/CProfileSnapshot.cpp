#include "CProfileSnapshot.h"

#include "CProfileCache.h"
#include "CProfileLocation.h"

#include <string>

CProfileSnapshot::CProfileSnapshot(const char* fileName) : CProfileSnapshot(fileName, false) {}

CProfileSnapshot CProfileSnapshot::BeforeWriting(const char* fileName)
{
    return CProfileSnapshot(fileName, true);
}

CProfileSnapshot::CProfileSnapshot(const char* fileName, bool trustOwnWrite)
{
    const std::string path = CProfileLocation::PathOf(fileName);
    if (path.empty())
        m_document = std::make_shared<const CProfileDocument>();
    else
        m_document = CProfileCache::Load(path, trustOwnWrite).document;
}

CString CProfileSnapshot::GetString(const char* section, const char* key, const char* defaultText,
                                    int bufferSize) const
{
    return m_document->GetString(section, key, defaultText, bufferSize);
}

int CProfileSnapshot::GetInt(const char* section, const char* key, int defaultValue) const
{
    return m_document->GetInt(section, key, defaultValue);
}

std::optional<std::string_view> CProfileSnapshot::Find(const char* section, const char* key) const
{
    if (!section || !key)
        return std::nullopt;
    return m_document->Find(section, key);
}

int CProfileSnapshot::KeyCount(const char* section) const
{
    return section ? m_document->KeyCount(section) : 0;
}

void CProfileSnapshot::ForEachKey(const char* section,
                                  const std::function<void(std::string_view, std::string_view)>& visit) const
{
    if (section)
        m_document->ForEachKey(section, visit);
}

void CProfileSnapshot::ForEachKeyRun(const char* section,
                                     const std::function<void(const CProfileDocument::KeyValue*, std::size_t)>& visit) const
{
    if (section)
        m_document->ForEachKeyRun(section, visit);
}

void CProfileSnapshot::ForEachKeyRunFrom(const char* section, std::string_view key,
                                         const std::function<bool(const CProfileDocument::KeyValue*, std::size_t)>& visit) const
{
    if (section)
        m_document->ForEachKeyRunFrom(section, key, visit);
}
