// Several reads and writes of one profile file done under the file's lock and brought to disk
// together in one rename, so that another program, a crash or a kill sees all of them or none.
// Without Commit nothing reaches the file.
#pragma once

#include "CProfileDocument.h"
#include "CProfileReader.h"
#include "CWriteStatus.h"
#include "CWriteTarget.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// Its reads (CProfileReader) see the writes made so far in the transaction.
class CProfileTransaction final : public CProfileReader {
public:
    // Makes the file's folder, takes its lock and reads the file; a file that may not be written
    // (see CWriteTarget), cannot be read whole or locked is still read, and Commit says why.
    explicit CProfileTransaction(const char* fileName);

    // The same rules as CProfileFile::WriteString; nothing is written yet.
    void WriteString(const char* section, const char* key, const char* value);
    // As WriteString for each key and value in turn (see CProfileDocument::SetEach).
    void WriteStrings(const char* section, const std::vector<CProfileDocument::KeyValue>& writes);

    // Writes the file once when anything changed; ok when the file holds every write, and
    // otherwise the first reason why not. A file that would pass the read limit is not written.
    CWriteStatus Commit();

private:
    const CProfileDocument& Document() const override { return *m_document; }
    void Refuse(const std::string& reason);

    std::string m_path; // where the file is looked for
    std::optional<CWriteTarget> m_target; // none when no folder is known for the file
    std::shared_ptr<CProfileDocument> m_document;
    // What Commit says when its write succeeds: ok, or the first reason why some write cannot
    // reach the file (a name refused, a file that may not be written).
    CWriteStatus m_outcome;
    bool m_writable = false;
    bool m_changed = false;
};
