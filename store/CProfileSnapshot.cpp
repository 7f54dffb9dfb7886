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
