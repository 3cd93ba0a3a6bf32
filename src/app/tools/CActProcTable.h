#pragma once

#include "CArchiBase.h"
#include "CStatusPaneList.h"
#include "CommandIds.h"

#include <memory>
#include <string_view>
#include <vector>

class CActProc;
struct CRuntimeClass;

// One static row of the command table: the ids a tool class carries out and
// how it shares the tool stack (kind 0 mode tool, 1 one-shot, 2 nested view
// tool, 3 tool on the selection). Rows whose reserved value is not 0 are skipped.
struct ACTPROC_ENTRY {
    int reserved;
    unsigned firstId;
    unsigned lastId;
    const char* className;
    int kind;
};

// A row of a manager's copy of the table, with the prototype element and the
// status panes made once for the row and shared by every tool started for it.
class CActProcTableRow {
public:
    explicit CActProcTableRow(const ACTPROC_ENTRY& entry) : m_entry(entry) {}

    const ACTPROC_ENTRY& GetEntry() const { return m_entry; }
    bool Covers(unsigned id) const { return m_entry.firstId <= id && id <= m_entry.lastId; }
    // The registered class of the row, null while no such tool class exists.
    const CRuntimeClass* GetRuntimeClass() const;
    // A new tool of the row's class, null when it cannot be created.
    std::unique_ptr<CActProc> CreateTool() const;

    CArchiBase* GetPrototype() const { return m_pPrototype.get(); }
    CStatusPaneList* GetPaneList() const { return m_pPaneList.get(); }
    void SetCaches(std::unique_ptr<CArchiBase> prototype, std::unique_ptr<CStatusPaneList> panes);

private:
    ACTPROC_ENTRY m_entry;
    std::unique_ptr<CArchiBase> m_pPrototype;
    std::unique_ptr<CStatusPaneList> m_pPaneList;
};

// The command table: binds each command id to its tool class and kind.
class CActProcTable {
public:
    // The program's 98 rows, in table order.
    static const std::vector<ACTPROC_ENTRY>& StaticRows();

    void Add(const ACTPROC_ENTRY& entry) { m_rows.push_back(std::make_unique<CActProcTableRow>(entry)); }
    // The first row covering the id; null when none does.
    CActProcTableRow* Find(unsigned id) const;
    int GetSize() const { return static_cast<int>(m_rows.size()); }
    CActProcTableRow* GetAt(int index) const { return m_rows[static_cast<size_t>(index)].get(); }

private:
    std::vector<std::unique_ptr<CActProcTableRow>> m_rows;
};
