#include "CObject.h"
#include "CRuntimeClass.h"

#include <gtest/gtest.h>

#include <memory>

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
