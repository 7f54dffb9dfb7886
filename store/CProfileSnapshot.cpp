/*
 * Resolves a file name to its path and loads the parsed document through the cache.
 */
#include "CProfileSnapshot.h"

#include "CProfileCache.h"
#include "CProfileLocation.h"

CProfileSnapshot::CProfileSnapshot(const char* fileName, bool trustOwnWrite)
    : m_path(CProfileLocation::PathOf(fileName))
{
    // Not in the initialiser list: m_document is declared before m_path, so it would read an
    // unbuilt path.
    m_document = CProfileCache::Load(m_path, m_readFailure, trustOwnWrite);
    if (m_path.empty())
        m_readFailure = CProfileLocation::NO_FOLDER;
}
