/*
 * Turns the file name into a path and takes the parsed document from CProfileCache once, in the
 * constructor; every later read goes to that one const document.
 */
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
    : m_path(CProfileLocation::PathOf(fileName))
{
    if (m_path.empty()) {
        // Document() dereferences this pointer unchecked, so an unknown path still needs an empty
        // document.
        m_document = std::make_shared<const CProfileDocument>();
        m_readFailure = "No folder is known for this file";
        return;
    }
    CProfileCache::Shared file = CProfileCache::Load(m_path, trustOwnWrite);
    m_document = std::move(file.document);
    m_readFailure = std::move(file.failure);
}
