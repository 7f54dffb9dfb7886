// The reads of one parsed profile file, shared by a snapshot and a transaction: each as the
// document's own, a missing section or key name reading as nothing.
#pragma once

#include "CProfileDocument.h"
#include "CString.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CProfileReader {
public:
    CString GetString(const char* section, const char* key, const char* defaultText, int bufferSize) const;
    int GetInt(const char* section, const char* key, int defaultValue) const;
    // How many distinct keys the section holds.
    int KeyCount(const char* section) const;
    // As CProfileDocument::Find: the decoded value, or nothing when the key is missing.
    std::optional<std::string_view> Find(const char* section, const char* key) const;
    // As CProfileDocument::ForEachKey.
    void ForEachKey(const char* section, const std::function<void(std::string_view, std::string_view)>& visit) const;
    // As CProfileDocument::ForEachKeyFrom.
    void ForEachKeyFrom(const char* section, const char* key,
                        const std::function<bool(std::string_view, std::string_view)>& visit) const;

protected:
    CProfileReader() = default;
    CProfileReader(const CProfileReader&) = default;
    CProfileReader& operator=(const CProfileReader&) = default;
    ~CProfileReader() = default;

    // The document read, never null.
    virtual const CProfileDocument& Document() const = 0;
};
