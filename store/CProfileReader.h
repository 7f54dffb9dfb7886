// The reads of one parsed profile file, shared by a snapshot and a transaction: each as the
// document's own, a missing section or key name reading as nothing.
#pragma once

#include "CProfileDocument.h"
#include "CString.h"

#include <functional>
#include <optional>
#include <string_view>

class CProfileReader {
public:
    CString GetString(const char* section, const char* key, const char* defaultText, int bufferSize) const
    {
        return Document().GetString(section, key, defaultText, bufferSize);
    }
    int GetInt(const char* section, const char* key, int defaultValue) const
    {
        return Document().GetInt(section, key, defaultValue);
    }
    // How many distinct keys the section holds.
    int KeyCount(const char* section) const { return section ? Document().KeyCount(section) : 0; }
    // As CProfileDocument::Find: the decoded value, or nothing when the key is missing.
    std::optional<std::string_view> Find(const char* section, const char* key) const
    {
        return section && key ? Document().Find(section, key) : std::nullopt;
    }
    // As CProfileDocument::ForEachKey.
    void ForEachKey(const char* section, const std::function<void(std::string_view, std::string_view)>& visit) const
    {
        if (section)
            Document().ForEachKey(section, visit);
    }
    // As CProfileDocument::ForEachKeyFrom.
    void ForEachKeyFrom(const char* section, const char* key,
                        const std::function<bool(std::string_view, std::string_view)>& visit) const
    {
        if (section && key)
            Document().ForEachKeyFrom(section, key, visit);
    }

protected:
    ~CProfileReader() = default;

    // The document read, never null.
    virtual const CProfileDocument& Document() const = 0;
};
