/*
 * Goes through the list of loadable element classes, checks that each is found by its own name and
 * creates an object derived from CArchiBase, and then looks for six names that must be listed.
 */
#include "LoadableElements.h"
#include "CArchiBase.h"
#include "CRuntimeClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

TEST(LoadableElements, EveryListedClassIsFoundByNameAndCreatesAnElement)
{
    std::set<std::string> names;
    for (const CRuntimeClass* runtimeClass : LoadableElementClasses()) {
        SCOPED_TRACE(runtimeClass->m_lpszClassName);
        names.insert(runtimeClass->m_lpszClassName);
        EXPECT_EQ(CRuntimeClass::FromName(runtimeClass->m_lpszClassName), runtimeClass);
        std::unique_ptr<CObject> object = runtimeClass->CreateObject();
        // The cast gives null for a null object too, so a class that creates nothing also fails
        // here.
        EXPECT_NE(dynamic_cast<CArchiBase*>(object.get()), nullptr);
    }
    for (const char* name : {"CFloor", "CCeiling", "CPostEx", "CBound", "CCamera", "COleItemData"})
        EXPECT_EQ(names.count(name), 1u) << name;
}
