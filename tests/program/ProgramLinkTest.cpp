#include "CActProc.h"
#include "CActProcTable.h"
#include "CObject.h"
#include "CRuntimeClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

// The program links its libraries whole, so classes nothing names directly
// still register themselves and drawings can create them by name.
TEST(ProgramLink, CreatesElementClassesByName)
{
    for (const char* name :
         {"CWallEx", "CRoomEx", "CFittingEx", "CDrawText", "CArchiCompass", "CPlan", "CDib"}) {
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name);
        ASSERT_NE(runtimeClass, nullptr) << name;
        EXPECT_NE(runtimeClass->CreateObject(), nullptr) << name;
    }
}

// Every row of the command table names a tool class the program can create,
// so no menu item stays greyed for want of its tool.
TEST(ProgramLink, EveryCommandRowNamesACreatableTool)
{
    // No object embedding on this platform.
    const std::set<std::string> stillMissing = {"CInsertOleObjectProc"};
    for (const ACTPROC_ENTRY& row : CActProcTable::StaticRows()) {
        SCOPED_TRACE(row.firstId);
        const CRuntimeClass* runtimeClass = CRuntimeClass::FromName(row.className);
        if (stillMissing.count(row.className)) {
            EXPECT_EQ(runtimeClass, nullptr) << row.className << " is built now: take it off the list";
            continue;
        }
        ASSERT_NE(runtimeClass, nullptr) << row.className;
        EXPECT_TRUE(runtimeClass->IsDerivedFrom(KV_RUNTIME_CLASS(CActProc))) << row.className;
        EXPECT_NE(runtimeClass->CreateObject(), nullptr) << row.className;
    }
}
