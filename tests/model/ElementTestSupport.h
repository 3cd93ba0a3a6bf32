#pragma once

#include "CArchiBaseAccessory.h"
#include "CArchiBaseEx.h"
#include "CPropertyDlg.h"
#include "CStoryData.h"
#include "CStoryEx.h"
#include "IEditedHouse.h"
#include "IModelServices.h"
#include "IRoomPlacement.h"
#include "IWallPlacement.h"

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CTypedArray;

// Outline helpers.
void SetOutline(CArchiBase& element, std::initializer_list<CVector2F> points);
void SetOutline(CArchiBase& element, const std::vector<CVector2F>& points);
std::vector<CVector2F> OutlineOf(CArchiBase& element);
// A closed axis-aligned rectangle from (x0, y0) to (x1, y1), counter-clockwise.
void SetRectangle(CArchiBase& element, double x0, double y0, double x1, double y1);

// An element of any type code, copied by Clone.
class TestElement : public CArchiBase {
    KV_DECLARE_DYNCREATE(TestElement)

public:
    TestElement() = default;
    explicit TestElement(int type) : type(type) {}
    int GetType() override { return type; }
    int GetSavePass() override { return savePass; }
    bool IsValid() override { return valid; }
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<TestElement>(*this); }

    int type = 0;
    int savePass = 0;
    bool valid = true;
};

// An element whose record always loads as invalid.
class TestInvalidElement : public CArchiBase {
    KV_DECLARE_DYNCREATE(TestInvalidElement)

public:
    bool IsValid() override { return false; }
};

// An element with a six-character class tag, as a floor has.
class TFloor : public CArchiBase {
    KV_DECLARE_DYNCREATE(TFloor)
};

// A room: accepts rooms, walls, posts and fittings as adjoining; yields the
// pieces a test gives it when it is cut.
class TestRoom : public CArchiBase, public IRoomPlacement {
    KV_DECLARE_DYNCREATE(TestRoom)

public:
    int GetType() override { return kTypeRoom; }
    bool IsAdjoinType(CArchiBase* element) override;
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<TestRoom>(*this); }
    std::string GetRoomTypeName() override { return typeName; }
    void BuildPiecePolygons(CTypedArray& outlines) override;

    std::string typeName = "洋室";
    std::vector<std::vector<CVector2F>> pieces;
};

// A wall: its straight runs split off one segment at a time.
class TestWall : public CArchiBase, public IWallPlacement {
    KV_DECLARE_DYNCREATE(TestWall)

public:
    int GetType() override { return kTypeWall; }
    std::unique_ptr<CArchiBase> Clone() override { return std::make_unique<TestWall>(*this); }
    bool HasMiddlePoints() override { return m_pOutline->GetCount() > 2; }
    std::unique_ptr<CArchiBase> CloneStraight() override;
    bool GetEndPoints(CVector2F& start, CVector2F& end) override;
    void SetStartExtension(int extension) override { startExtension = extension; }
    void SetEndExtension(int extension) override { endExtension = extension; }
    void UpdateKindFromRooms() override { ++kindUpdates; }

    int startExtension = 100;
    int endExtension = 100;
    int kindUpdates = 0;
};

class TestPost : public TestElement {
    KV_DECLARE_DYNCREATE(TestPost)

public:
    TestPost() : TestElement(kTypePost) {}
};

class TestText : public TestElement {
    KV_DECLARE_DYNCREATE(TestText)

public:
    TestText() : TestElement(kTypeText) { savePass = 1; }
};

// A house with its story list; counts what its children tell it.
class TestHouse : public CArchiBaseEx, public IEditedHouse {
    KV_DECLARE_DYNCREATE(TestHouse)

public:
    TestHouse() : stories(this) {}
    int GetType() override { return kTypeHouse; }
    CStoryData* ResolveStory(const std::string& name) override { return stories.FindByName(name); }
    bool OnChildErased(CArchiBase* child) override;
    CStoryEx* GetStoryList() override { return &stories; }
    void SetPlanModified(bool value) override { modified = value; }

    CStoryData* AddStory(const std::string& name, int number);
    // Takes the element and answers it, typed.
    template <class Element> Element* Add(std::unique_ptr<Element> element)
    {
        Element* raw = element.get();
        AddChild(std::move(element));
        return raw;
    }

    CStoryEx stories;
    bool modified = false;
    std::vector<CArchiBase*> erasedChildren;
};

class TestDialog : public CPropertyDlg {
public:
    explicit TestDialog(int templateId) : templateId(templateId) {}
    int GetTemplateId() const override { return templateId; }
    int templateId;
};

// Settings stories and dialogs for the model; installed while it lives.
class TestModelServices : public IModelServices {
public:
    TestModelServices();
    ~TestModelServices() override;
    const CStoryData* GetDefaultStory(int index) const override;
    std::unique_ptr<CPropertyDlg> CreateNoPropertyDlg() override;

    std::array<CStoryData, kDefaultStoryCount> stories;
};
