#pragma once

#include "CUserSizeRecord.h"

#include <memory>
#include <string>
#include <vector>

class CLibrary;

// The user part sizes of one library, kept in "SCENE\SCNSIZE.IDX" beside its
// index: one record per part, in a form a user can edit.
class CUserSizeList {
public:
    // Reads the size file (or fills the list from the library when it cannot be
    // read), brings it into line with the library and writes it back. When the
    // library's index could not be read, or holds no parts, the file is read
    // but left untouched: bringing it into line would drop every user record.
    static std::unique_ptr<CUserSizeList> Load(const std::string& path, const CLibrary& library,
                                               bool indexRead);

    // Appends the valid records of the file; false when it cannot be read.
    bool Read(const std::string& path);
    // Writes the comment lines and every record, through a temporary file;
    // false when the file cannot be written.
    bool Write(const std::string& path) const;
    void FillFromLibrary(const CLibrary& library);
    // Adds records for the parts the list lacks and drops those of indexes the
    // library no longer holds.
    void SyncWithLibrary(const CLibrary& library);

    const std::string& GetPath() const { return m_path; }
    const std::vector<CUserSizeRecord>& GetRecords() const { return m_records; }
    const CUserSizeRecord* Find(std::int32_t index) const;

private:
    std::string m_path;
    std::vector<CUserSizeRecord> m_records;
};
