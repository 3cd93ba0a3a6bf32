/*
 * Maps numeric command ids to tool classes by name and creates the tools. StaticRows supplies the
 * fixed data, while a CActProcTable searches just the row objects put into it through Add. A
 * command goes from Find to its row, then to that row's CreateTool, which resolves the class name
 * through GetRuntimeClass at that moment. A name that gives no usable class ends in null, so a row
 * can be listed before its tool class exists. Each row also owns a prototype and a pane list, both
 * null until SetCaches is called.
 */
#include "CActProcTable.h"

#include "CActProc.h"
#include "CRuntimeClass.h"

// Class names are plain strings, so a misspelt one still compiles and shows up only as a null
// class at run time. One class may serve several ids: 33111 to 33115 are five rows that all name
// CSelectSqueeze, so the id has to tell them apart.
const std::vector<ACTPROC_ENTRY>& CActProcTable::StaticRows()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Row objects copy an entry with its className pointer, which is sound because
    // the names are string literals.
    static const std::vector<ACTPROC_ENTRY> rows = {
        {0, 32876, 32876, "CFilePlaneSaveProc", 1},
        {0, 32877, 32877, "CFilePlaneAreaSaveProc", 1},
        {0, 33155, 33155, "CAreaPrintProc", 1},
        {0, 33186, 33186, "CAreaPrintProc", 1},
        {0, 33156, 33156, "CAreaPrintProc", 1},
        {0, 57643, 57643, "CUndoProc", 1},
        {0, 57644, 57644, "CRedoProc", 1},
        {0, 32805, 32805, "CSelectProc", 3},
        {0, 32809, 32809, "CDeleteProc", 3},
        {0, 57634, 57634, "CCopyProc", 1},
        {0, 57637, 57637, "CPasteProc", 1},
        {0, 32832, 32832, "CMoveProc", 1},
        {0, 33159, 33159, "CMoveProcCopy", 1},
        {0, 33105, 33105, "CMoveFixtureProc", 1},
        {0, 33106, 33106, "CMoveFittingProc", 1},
        {0, 33103, 33103, "CRoomNameProc", 3},
        {0, 33161, 33161, "CRoomNameChangeProc", 3},
        {0, 33000, 33000, "CAllMoveProc", 3},
        {0, 33183, 33183, "CAllRotateProc", 3},
        {0, 33151, 33151, "CDrawSetInfo", 0},
        {0, 33150, 33150, "CDrawArcProc", 0},
        {0, 33175, 33175, "CDrawArcProc3", 0},
        {0, 33149, 33149, "CDrawCircleProc", 0},
        {0, 33148, 33148, "CDrawRectProc", 0},
        {0, 33122, 33122, "CDrawTextProc", 0},
        {0, 33123, 33123, "CDrawLineProc", 0},
        {0, 33181, 33181, "CDrawPolyFixProc", 0},
        {0, 33124, 33124, "CDrawPolyLineProc", 0},
        {0, 33145, 33145, "CWallMoveTransformProc", 3},
        {0, 33162, 33162, "CStairPolyProc", 0},
        {0, 33163, 33163, "CStairSetupProc", 0},
        {0, 33164, 33164, "CStairOmitProc", 1},
        {0, 33167, 33167, "CWallThickEditProc", 3},
        {0, 33192, 33192, "CWallThickAllEditProc", 3},
        {0, 33173, 33173, "CDrawArcProc", 0},
        {0, 33174, 33174, "CDrawArcProc3", 0},
        {0, 33172, 33172, "CDrawCircleProc", 0},
        {0, 33171, 33171, "CDrawRectProc", 0},
        {0, 33169, 33169, "CDrawLineProc", 0},
        {0, 33170, 33170, "CDrawPolyLineWidthProc", 0},
        {0, 32774, 32774, "CRoomProc", 0},
        {0, 32778, 32778, "CFixtureProc", 0},
        {0, 33184, 33184, "CFixStoveProc", 0},
        {0, 33185, 33185, "CFixFreeProc", 0},
        {0, 32775, 32775, "CWallProc", 0},
        {0, 33182, 33182, "CWallProc", 0},
        {0, 33147, 33147, "CWallProcCut", 0},
        {0, 32777, 32777, "CFittingProc", 0},
        {0, 33166, 33166, "CHatchingModeProc", 1},
        {0, 32868, 32868, "CRoomPolyProc", 1},
        {0, 32817, 32817, "CHorzAssistProc", 0},
        {0, 32819, 32819, "CVertAssistProc", 0},
        {0, 32860, 32860, "CDiagonalAssistProc", 0},
        {0, 32922, 32922, "CIndicateAssistProc", 1},
        {0, 32921, 32921, "CRemoveAssistProc", 1},
        {0, 32806, 32806, "CPlanOptionProc", 0},
        {0, 33165, 33165, "CHatchingSetProc", 1},
        {0, 33180, 33180, "CRoomSetupProc", 0},
        {0, 33177, 33177, "CHouseFixingSetupProc", 1},
        {0, 33178, 33178, "CTextSetupProc", 0},
        {0, 33179, 33179, "CImageSetupProc", 0},
        {0, 33189, 33189, "CInitReadProc", 1},
        {0, 33190, 33190, "CInitWriteProc", 1},
        {0, 33191, 33191, "CInitAppProc", 1},
        {0, 32810, 32810, "CPropertyProc", 1},
        {0, 33193, 33193, "COLEColorSetProc", 0},
        {0, 33195, 33195, "CPriorSetProc", 1},
        {0, 33196, 33196, "COptionSnapSetProc", 1},
        {0, 33194, 33194, "CInitialDataSetProc", 0},
        {0, 32879, 32879, "CSetCompassProc", 1},
        {0, 32788, 32788, "CZoomInProc", 2},
        {0, 32789, 32789, "CZoomOutProc", 2},
        {0, 33001, 33001, "CViewHoleProc", 1},
        {0, 33002, 33002, "CViewAllProc", 1},
        {0, 32880, 32880, "CBmpPaintProc", 1},
        {0, 32881, 32881, "CBmpPaintDrawProc", 1},
        {0, 32883, 32883, "CBmpPaintMoveProc", 1},
        {0, 32885, 32885, "CBmpPaintTransProc", 1},
        {0, 33108, 33108, "CBmpPaintTrimProc", 1},
        {0, 33152, 33152, "CBmpPaintCabProc", 1},
        {0, 33188, 33188, "CBmpDeleteProc", 1},
        {0, 33104, 33104, "CRedrawProc", 1},
        {0, 33139, 33139, "CDispPdfProc", 1},
        {0, 32864, 32864, "CModeRectStyle", 1},
        {0, 32865, 32865, "CModePolygonStyle", 1},
        {0, 33111, 33111, "CSelectSqueeze", 1},
        {0, 33112, 33112, "CSelectSqueeze", 1},
        {0, 33113, 33113, "CSelectSqueeze", 1},
        {0, 33114, 33114, "CSelectSqueeze", 1},
        {0, 33115, 33115, "CSelectSqueeze", 1},
        {0, 57856, 57856, "CInsertOleObjectProc", 0},
        {0, 33153, 33153, "CHorzMirrorProc", 3},
        {0, 33154, 33154, "CVertMirrorProc", 3},
        {0, 33157, 33157, "CHorzMirrorProcMove", 3},
        {0, 33158, 33158, "CVertMirrorProcMove", 3},
        {0, 33160, 33160, "CCompassProc", 0},
        {0, 33176, 33176, "CMaisokuSetupProc", 0},
        {0, 33197, 33197, "CAddZephraFileSaveProc", 1},
    };
    return rows;
}

// The table keeps ownership of the returned row. Rows are allocated one by one, so the pointer
// survives later calls to Add.
CActProcTableRow* CActProcTable::Find(unsigned id) const
{
    // A linear search in the order of adding: if two ranges overlap, the earlier row wins. Each
    // static row has equal first and last ids, so 33112 matches just the row 33112 to 33112.
    for (const auto& row : m_rows)
        if (row->Covers(id))
            return row.get();
    return nullptr;
}

const CRuntimeClass* CActProcTableRow::GetRuntimeClass() const
{
    const CRuntimeClass* cls = CRuntimeClass::FromName(m_entry.className);
    // This test is what makes the static_cast in CreateTool valid; a registered class of another
    // family counts as no tool class.
    if (!cls || !cls->IsDerivedFrom(KV_RUNTIME_CLASS(CActProc)))
        return nullptr;
    return cls;
}

std::unique_ptr<CActProc> CActProcTableRow::CreateTool() const
{
    const CRuntimeClass* cls = GetRuntimeClass();
    if (!cls)
        return nullptr;
    // Every call makes a new object, so tools started from the same row are separate instances.
    std::unique_ptr<CObject> object = cls->CreateObject();
    if (!object)
        return nullptr;
    // Ownership passes from the CObject pointer to the CActProc pointer without a run-time type
    // check.
    return std::unique_ptr<CActProc>(static_cast<CActProc*>(object.release()));
}

// Takes ownership of both objects. A second call destroys the previous pair, so pointers obtained
// earlier from GetPrototype or GetPaneList must no longer be in use; passing null empties that
// cache.
void CActProcTableRow::SetCaches(std::unique_ptr<CArchiBase> prototype,
                                 std::unique_ptr<CStatusPaneList> panes)
{
    m_pPrototype = std::move(prototype);
    m_pPaneList = std::move(panes);
}
