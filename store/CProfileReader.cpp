/*
 * Forwards each read to the CProfileDocument that the derived class returns from Document(),
 * fetched anew at every call, so that the same code reads a snapshot's fixed document and a
 * transaction's changing one.
 */
#include "CProfileReader.h"

CString CProfileReader::GetString(const char* section, const char* key, const char* defaultText,
                                  int bufferSize) const
{
    return Document().GetString(section, key, defaultText, bufferSize);
}

int CProfileReader::GetInt(const char* section, const char* key, int defaultValue) const
{
    return Document().GetInt(section, key, defaultValue);
}

int CProfileReader::KeyCount(const char* section) const
{
    return section ? Document().KeyCount(section) : 0;
}

std::optional<std::string_view> CProfileReader::Find(const char* section, const char* key) const
{
    // A null name gives the same answer as a missing key; a caller cannot tell the two apart.
    if (!section || !key)
        return std::nullopt;
    return Document().Find(section, key);
}

void CProfileReader::ForEachKey(const char* section,
                                const std::function<void(std::string_view, std::string_view)>& visit) const
{
    if (section)
        Document().ForEachKey(section, visit);
}

void CProfileReader::ForEachKeyFrom(const char* section, const char* key,
                                    const std::function<bool(std::string_view, std::string_view)>& visit) const
{
    // visit returns false to end the walk; with a null name it is not called at all.
    if (section && key)
        Document().ForEachKeyFrom(section, key, visit);
}
