/*
 * Checks how annotation elements hand their values to a property dialog and take them back. The
 * services create fakes that store what they are given; a test reads the fields of the fake,
 * changes them in place of the user and passes the same fake to ApplyPropertyDlg. As turns the
 * base pointer from CreatePropertyDlg into the concrete fake. The elements are not passed the
 * services, so the services object has to be alive when a dialog is asked for. The dimension tests
 * also check the lines and texts that are rebuilt from the dialog.
 */
#include "CArchiCompass.h"
#include "CDrawArc.h"
#include "CDrawLine.h"
#include "CDrawMark.h"
#include "CDrawMeasure.h"
#include "CDrawText.h"
#include "ElementTestSupport.h"
#include "ModelServices.h"

#include <gtest/gtest.h>

namespace {

// The values a settings dialog of lines holds, as the user leaves them.
struct LineDialogValues {
    int mode = 0;
    int lineType = 0, widthCode = 0, startKind = 0, endKind = 0;
    COLORREF colour = 0;
    // With -1 as the start value, the 0 that the arc test expects must have come from a
    // SetLineStyle call.
    int lineKind = -1, wallFirst = 0;
    int flag1 = 0, flag2 = 0;
};

// The base is a parameter because the line and the dimension dialog are separate interfaces with
// the same style and flag methods. One body serves both, while a cast to one interface still fails
// for the other.
template <class Base> class FakeLineStyle : public Base {
public:
    void SetMode(int mode) override { values.mode = mode; }
    void SetLineStyle(int lineType, int widthCode, int startKind, int endKind, COLORREF colour, int lineKind,
                      int wallFirst) override
    {
        values.lineType = lineType;
        values.widthCode = widthCode;
        values.startKind = startKind;
        values.endKind = endKind;
        values.colour = colour;
        values.lineKind = lineKind;
        values.wallFirst = wallFirst;
    }
    // There is no output for lineKind here, so a change to that field in the fake cannot travel
    // back to an element.
    void GetLineStyle(int& lineType, int& widthCode, int& startKind, int& endKind, COLORREF& colour,
                      int& wallFirst) const override
    {
        lineType = values.lineType;
        widthCode = values.widthCode;
        startKind = values.startKind;
        endKind = values.endKind;
        colour = values.colour;
        wallFirst = values.wallFirst;
    }
    void SetFlags(int flag1, int flag2) override
    {
        values.flag1 = flag1;
        values.flag2 = flag2;
    }
    void GetFlags(int& flag1, int& flag2) const override
    {
        flag1 = values.flag1;
        flag2 = values.flag2;
    }

    LineDialogValues values;
};

using FakeLineDlg = FakeLineStyle<IDrawLineDlg>;

// Adds the dimension's own lengths, font and texts to the shared style values. GetValues leaves
// out the orientation, which makes it a value that is handed in and not taken back.
class FakeMeasureDlg : public FakeLineStyle<IDrawMeasureDlg> {
public:
    void SetValues(int orientation, double head, double foot, double overall, int flag) override
    {
        this->orientation = orientation;
        headLength = head;
        footLength = foot;
        overallOffset = overall;
        overallFlag = flag;
    }
    void GetValues(double& head, double& foot, double& overall, int& flag) const override
    {
        head = headLength;
        foot = footLength;
        overall = overallOffset;
        flag = overallFlag;
    }
    void SetFont(const CFontData& value) override { font = value; }
    CFontData GetFont() const override { return font; }
    void AddText(const std::string& text) override { texts.push_back(text); }
    std::string GetText(int index) const override
    {
        // An index past the last text answers an empty string, so an element may ask for more
        // texts than the test supplied. The index must not be negative, as it is cast to an
        // unsigned type.
        return index < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(index)] : std::string();
    }

    int orientation = -1;
    double headLength = 0, footLength = 0, overallOffset = 0;
    int overallFlag = 0;
    CFontData font;
    std::vector<std::string> texts;
};

class FakeTextDlg : public IDrawTextDlg {
public:
    void SetText(const std::string& value, const CFontData& valueFont) override
    {
        text = value;
        font = valueFont;
    }
    void GetText(std::string& value, CFontData& valueFont) const override
    {
        value = text;
        valueFont = font;
    }
    void SetMode(int flag1, int flag2) override
    {
        // The story flag comes first and the plan flag second, and GetMode has to keep the same
        // order or the two would be swapped on the way back.
        story = flag1;
        plan = flag2;
    }
    void GetMode(int& flag1, int& flag2) const override
    {
        flag1 = story;
        flag2 = plan;
    }

    std::string text;
    CFontData font;
    int story = 0, plan = 0;
};

class FakeCompassDlg : public ICompassDlg {
public:
    // Loading keeps just the pointer, so design stays 0 until the test sets it; applying then
    // writes that value into the compass it is given.
    void LoadFromCompass(CArchiCompass* compass) override { loaded = compass; }
    void ApplyToCompass(CArchiCompass* compass) override { compass->SetDesign(design); }

    CArchiCompass* loaded = nullptr;
    int design = 0;
};

// Hands out the fake dialogs while a test runs.
class AnnotationDialogServices : public TestModelServices {
public:
    std::unique_ptr<ICompassDlg> CreateCompassDlg() override { return std::make_unique<FakeCompassDlg>(); }
    std::unique_ptr<IDrawLineDlg> CreateDrawLineDlg() override { return std::make_unique<FakeLineDlg>(); }
    std::unique_ptr<IDrawTextDlg> CreateDrawTextDlg() override { return std::make_unique<FakeTextDlg>(); }
    std::unique_ptr<IDrawMeasureDlg> CreateDrawMeasureDlg() override
    {
        return std::make_unique<FakeMeasureDlg>();
    }
};

// Narrows an owned dialog to a concrete type. A null dialog or one of another type gives null, and
// in the latter case the parameter still owns the dialog and destroys it on return.
template <class Dialog> std::unique_ptr<Dialog> As(std::unique_ptr<CPropertyDlg> dialog)
{
    auto* typed = dynamic_cast<Dialog*>(dialog.get());
    if (!typed)
        return nullptr;
    // Ownership is given up only after the cast has succeeded, and before the new pointer takes
    // it, so the dialog has one owner and is deleted once.
    dialog.release();
    return std::unique_ptr<Dialog>(typed);
}

// Collects the mark children in child order as borrowed pointers. Callers read index 0 as the
// start mark and index 1 as the end mark.
std::vector<CDrawMark*> MarksOf(CArchiBaseEx& element)
{
    std::vector<CDrawMark*> marks;
    for (auto position = element.GetHeadChildPosition(); position;) {
        CArchiBase* child = element.GetNextChild(position);
        if (child->GetType() == kTypeMark)
            marks.push_back(static_cast<CDrawMark*>(child));
    }
    return marks;
}

std::unique_ptr<CDrawLine> MakeLine(CVector2F a, CVector2F b, LineAttributes attributes)
{
    auto line = std::make_unique<CDrawLine>();
    SetOutline(*line, {a, b});
    line->Attributes() = attributes;
    // The start arrow is added before the end arrow, which matches the order in which the marks
    // are later indexed.
    line->AddStartArrow();
    line->AddEndArrow();
    return line;
}

} // namespace

TEST(AnnotationPropertyDialog, LineHandsItsStyleAndTakesItBackIntoChildLinesAndMarks)
{
    AnnotationDialogServices services;
    // type, width, start, end, colour, mark size, wall first
    auto line = MakeLine({0, 0}, {1000, 0}, {1, 2, 1, 2, 0x00FF00, 7, 1});
    // The fields are plan display, story display and creation mode. The dialog takes the story
    // flag first, so {1, 0, 3} must arrive as flag1 = 0 and flag2 = 1.
    line->Visibility() = {1, 0, 3};
    // The child starts with default attributes, so the style it shows after the dialog is applied
    // must have come through its parent.
    CDrawLine* child = static_cast<CDrawLine*>(line->AddChild(MakeLine({0, 500}, {900, 500}, {})));

    auto dialog = As<FakeLineDlg>(line->CreatePropertyDlg());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->values.mode, ILineStyleDlg::kPropertyMode);
    EXPECT_EQ(dialog->values.lineType, 1);
    EXPECT_EQ(dialog->values.startKind, 1);
    EXPECT_EQ(dialog->values.endKind, 2);
    EXPECT_EQ(dialog->values.colour, 0x00FF00u);
    EXPECT_EQ(dialog->values.lineKind, 7) << "the mark size goes into the sixth value";
    EXPECT_EQ(dialog->values.wallFirst, 1);
    EXPECT_EQ(dialog->values.flag1, 0) << "story display first";
    EXPECT_EQ(dialog->values.flag2, 1);

    // The user turns the start mark into a dot, picks red and shows it on every story.
    dialog->values.startKind = 3;
    // COLORREF keeps red in its lowest byte, so 0x0000FF is red and the earlier 0x00FF00 is green.
    dialog->values.colour = 0x0000FF;
    dialog->values.lineType = 0;
    dialog->values.flag1 = 1;
    // A value that must be ignored: the parent has to keep its mark size of 7 and the child its 0.
    dialog->values.lineKind = 99;
    ASSERT_TRUE(line->ApplyPropertyDlg(dialog.get()));

    // The parent and the child are held to the same expectations, including endKind, which the
    // test left at 2 in the dialog and which the child did not have before.
    for (CDrawLine* target : {line.get(), child}) {
        EXPECT_EQ(target->Attributes().startKind, 3);
        EXPECT_EQ(target->Attributes().endKind, 2);
        EXPECT_EQ(target->Attributes().colour, 0x0000FFu);
        EXPECT_EQ(target->Visibility().storyDisplay, 1);
        EXPECT_EQ(target->Visibility().planDisplay, 1);
        std::vector<CDrawMark*> marks = MarksOf(*target);
        ASSERT_EQ(marks.size(), 2u);
        EXPECT_EQ(marks[0]->kind, CDrawMark::kDot);
        EXPECT_EQ(marks[1]->kind, CDrawMark::kFilledArrow) << "the end mark keeps its arrowhead";
        EXPECT_EQ(marks[0]->colour, 0x0000FFu);
        EXPECT_EQ(marks[1]->visibility.storyDisplay, 1);
    }
    EXPECT_EQ(line->Attributes().markSize, 7) << "the mark size is not read back";
    EXPECT_EQ(child->Attributes().markSize, 0);
}

TEST(AnnotationPropertyDialog, ArcPassesStraightLineKindAndAppliesToChildArcs)
{
    AnnotationDialogServices services;
    CDrawArc arc;
    SetOutline(arc, {CVector2F(0, 0), CVector2F(500, 500)});
    // The mark size is 9 here, but an arc hands 0 as the sixth value where a line would hand its
    // mark size.
    arc.Attributes() = {2, 4, 0, 0, 0x123456, 9, 0};
    auto childArc = std::make_unique<CDrawArc>();
    SetOutline(*childArc, {CVector2F(0, 0), CVector2F(100, 100)});
    CDrawArc* child = static_cast<CDrawArc*>(arc.AddChild(std::move(childArc)));

    auto dialog = As<FakeLineDlg>(arc.CreatePropertyDlg());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->values.lineKind, 0);
    EXPECT_EQ(dialog->values.widthCode, 4);
    dialog->values.wallFirst = 1;
    dialog->values.endKind = 1;
    ASSERT_TRUE(arc.ApplyPropertyDlg(dialog.get()));
    EXPECT_EQ(arc.Attributes().wallFirst, 1);
    EXPECT_EQ(child->Attributes().wallFirst, 1);
    // The colour was not edited in the dialog, yet the child receives it, because the whole style
    // is applied and not just the changed values.
    EXPECT_EQ(child->Attributes().colour, 0x123456u);
    EXPECT_EQ(child->Attributes().endKind, 1);
}

TEST(AnnotationPropertyDialog, WithoutDialogsOrWithAnotherKindNothingChanges)
{
    // The plain services supply none of these dialogs, and each of the four elements must answer
    // null for that and not fail.
    TestModelServices plain;
    CDrawLine line;
    CDrawText text;
    CArchiCompass compass;
    CDrawMeasure measure;
    for (CArchiBase* element : std::initializer_list<CArchiBase*>{&line, &text, &compass, &measure})
        EXPECT_EQ(element->CreatePropertyDlg(), nullptr) << element->GetType();

    TestDialog stranger(1);
    for (CArchiBase* element : std::initializer_list<CArchiBase*>{&line, &text, &compass, &measure})
        EXPECT_FALSE(element->ApplyPropertyDlg(&stranger)) << element->GetType();
    // This fake has the same style methods as the dimension's dialog but another interface. The
    // dimension must refuse it before reading anything, so the 3 set below does not reach its line
    // type.
    FakeLineDlg lineDialog;
    lineDialog.values.lineType = 3;
    EXPECT_FALSE(measure.ApplyPropertyDlg(&lineDialog));
    EXPECT_EQ(measure.Attributes().lineType, 0);
}

TEST(AnnotationPropertyDialog, CompassLoadsAndAppliesThroughItsDialog)
{
    AnnotationDialogServices services;
    CArchiCompass compass;
    auto dialog = As<FakeCompassDlg>(compass.CreatePropertyDlg());
    ASSERT_NE(dialog, nullptr);
    // The compass is handed to the dialog during CreatePropertyDlg, with no further call needed
    // from the test.
    EXPECT_EQ(dialog->loaded, &compass);
    dialog->design = 4;
    EXPECT_TRUE(compass.ApplyPropertyDlg(dialog.get()));
    EXPECT_EQ(compass.GetDesign(), 4);
}

TEST(AnnotationPropertyDialog, TextRoundTripsItsTextFontFlagsAndVerticalChoice)
{
    AnnotationDialogServices services;
    CDrawText text;
    text.SetText("玄関");
    text.Font().FaceName = "ＭＳ 明朝";
    text.Font().TextHeight = 300;
    text.Visibility() = {0, 1, 2};
    text.SetVertical(1);

    auto dialog = As<FakeTextDlg>(text.CreatePropertyDlg());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->text, "玄関");
    EXPECT_EQ(dialog->font.FaceName, "ＭＳ 明朝");
    EXPECT_EQ(dialog->story, 1);
    EXPECT_EQ(dialog->plan, 0);
    EXPECT_EQ(dialog->m_nInputMode, 1);
    EXPECT_EQ(dialog->m_nCaptionMode, IDrawTextDlg::kPropertyCaption);
    EXPECT_EQ(dialog->m_nVertical, 1);

    dialog->text = "洗面所";
    dialog->font.TextHeight = 500;
    dialog->plan = 1;
    dialog->m_nVertical = 0;
    ASSERT_TRUE(text.ApplyPropertyDlg(dialog.get()));
    EXPECT_EQ(text.GetText(), "洗面所");
    EXPECT_DOUBLE_EQ(text.Font().TextHeight, 500);
    EXPECT_EQ(text.Visibility().planDisplay, 1);
    EXPECT_EQ(text.Visibility().storyDisplay, 1);
    // The creation mode has no place in the dialog's two flags, so the 2 set at the start must
    // survive the apply.
    EXPECT_EQ(text.Visibility().creationMode, 2);
    EXPECT_EQ(text.GetVertical(), 0);
}

namespace {

// A horizontal dimension over (0, 0), (1000, 0), (3000, 0) offset toward -y,
// with one stored text child.
std::unique_ptr<CDrawMeasure> MakeDimension(int orientation)
{
    auto measure = std::make_unique<CDrawMeasure>();
    // Orientation 0 runs the three points along x; any other value runs them along y with the same
    // spacing of 1000 and 2000.
    if (orientation == 0)
        SetOutline(*measure, {CVector2F(0, 0), CVector2F(1000, 0), CVector2F(3000, 0)});
    else
        SetOutline(*measure, {CVector2F(0, 0), CVector2F(0, 1000), CVector2F(0, 3000)});
    measure->orientation = orientation;
    // With this side the offsets go toward negative y for the horizontal dimension and toward
    // negative x for the vertical one.
    measure->side = 1;
    measure->overallFlag = 1;
    measure->overallOffset = 500;
    measure->headLength = 200;
    measure->footLength = 100;
    measure->Font().TextHeight = 300;
    measure->Font().Rotate = 0;
    measure->Attributes() = {0, 1, 2, 2, 0x0000FF, 5, 1};
    measure->Visibility() = {1, 0, 2};
    auto text = std::make_unique<CDrawText>();
    text->SetText("1000");
    measure->AddChild(std::move(text));
    return measure;
}

// Entry i of lines is the outline of entry i of lineElements. The element pointers are borrowed
// from the dimension, so a summary is taken after ApplyPropertyDlg has rebuilt the children.
struct ChildSummary {
    std::vector<std::vector<CVector2F>> lines;
    std::vector<CDrawLine*> lineElements;
    std::vector<CDrawText*> texts;
};

// Sorts the direct children into lines and texts in child order and passes over other types. Marks
// hang below the lines themselves and so do not show up here.
ChildSummary Summarise(CDrawMeasure& measure)
{
    ChildSummary summary;
    for (auto position = measure.GetHeadChildPosition(); position;) {
        CArchiBase* child = measure.GetNextChild(position);
        if (child->GetType() == kTypeLine) {
            summary.lines.push_back(OutlineOf(*child));
            summary.lineElements.push_back(static_cast<CDrawLine*>(child));
        } else if (child->GetType() == kTypeText) {
            summary.texts.push_back(static_cast<CDrawText*>(child));
        }
    }
    return summary;
}

} // namespace

TEST(AnnotationPropertyDialog, DimensionHandsItsValuesAndTexts)
{
    AnnotationDialogServices services;
    auto measure = MakeDimension(0);
    auto dialog = As<FakeMeasureDlg>(measure->CreatePropertyDlg());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->values.mode, ILineStyleDlg::kPropertyMode);
    EXPECT_EQ(dialog->orientation, 0);
    EXPECT_DOUBLE_EQ(dialog->headLength, 200);
    EXPECT_DOUBLE_EQ(dialog->footLength, 100);
    EXPECT_DOUBLE_EQ(dialog->overallOffset, 500);
    EXPECT_EQ(dialog->overallFlag, 1);
    // The sixth style value is the mark size for a dimension too, as it is for a line.
    EXPECT_EQ(dialog->values.lineKind, 5);
    EXPECT_EQ(dialog->values.flag1, 0);
    EXPECT_EQ(dialog->values.flag2, 1);
    EXPECT_DOUBLE_EQ(dialog->font.TextHeight, 300);
    EXPECT_EQ(dialog->texts, std::vector<std::string>{"1000"});
}

TEST(AnnotationPropertyDialog, DimensionRebuildsItsLinesAndTextsFromTheDialog)
{
    AnnotationDialogServices services;
    auto measure = MakeDimension(0);
    auto dialog = As<FakeMeasureDlg>(measure->CreatePropertyDlg());
    ASSERT_NE(dialog, nullptr);
    // Three points give two chain sections and one overall length, so three texts are used and the
    // fourth must be dropped.
    dialog->texts = {"1000", "2000", "3000", "beyond the points"};
    dialog->orientation = 1; // handed in only
    ASSERT_TRUE(measure->ApplyPropertyDlg(dialog.get()));
    EXPECT_EQ(measure->orientation, 0);

    ChildSummary children = Summarise(*measure);
    // The overall line lies 500 below the points. The head of 200 is added beyond it at the two
    // end points, giving -700, while the inner point has no overall line to reach and stops at
    // -200. The foot of 100 goes the other way, to y = 100.
    const std::vector<std::vector<CVector2F>> expectedLines = {
        {{0, 0}, {1000, 0}},         {{1000, 0}, {3000, 0}},      // the chain
        {{0, -500}, {3000, -500}},                                // overall, toward -y
        {{0, -700}, {0, 100}},       {{1000, -200}, {1000, 100}}, // extension lines
        {{3000, -700}, {3000, 100}},
    };
    EXPECT_EQ(children.lines, expectedLines);
    for (size_t i = 0; i < children.lineElements.size(); ++i) {
        CDrawLine* line = children.lineElements[i];
        // Indexes 0 and 1 are the chain and 2 is the overall line, so the extension lines start at
        // 3. They carry end kind 0 but still own two marks.
        const bool extension = i >= 3;
        EXPECT_EQ(line->GetName(), "直線");
        // The dimension itself has wallFirst set to 1, which its lines must not take over.
        EXPECT_EQ(line->Attributes().wallFirst, 0);
        EXPECT_EQ(line->Attributes().widthCode, 1);
        EXPECT_EQ(line->Attributes().startKind, extension ? 0 : 2) << i;
        EXPECT_EQ(line->Visibility().planDisplay, 1);
        EXPECT_EQ(line->Visibility().creationMode, 2);
        EXPECT_EQ(MarksOf(*line).size(), 2u);
    }

    ASSERT_EQ(children.texts.size(), 3u);
    // The x values are the middles of the sections: 500, 2000 and, for the whole length, 1500.
    // Each text sits 150, half the text height of 300, above its line, so the overall one is at
    // -500 + 150 = -350.
    const std::vector<CVector2F> positions = {{500, 150}, {2000, 150}, {1500, -350}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(OutlineOf(*children.texts[i]), std::vector<CVector2F>{positions[i]}) << i;
        EXPECT_EQ(children.texts[i]->GetName(), "文字：" + children.texts[i]->GetText());
        EXPECT_FALSE(children.texts[i]->IsErased());
    }
}

TEST(AnnotationPropertyDialog, VerticalDimensionTurnsItsTextsAndHidesTheOverallOneWhenOff)
{
    AnnotationDialogServices services;
    auto measure = MakeDimension(1);
    auto dialog = As<FakeMeasureDlg>(measure->CreatePropertyDlg());
    ASSERT_NE(dialog, nullptr);
    dialog->texts = {"1000", "2000", "3000"};
    dialog->overallFlag = 0;
    ASSERT_TRUE(measure->ApplyPropertyDlg(dialog.get()));

    ChildSummary children = Summarise(*measure);
    EXPECT_EQ(children.lines.size(), 2u + 3u) << "no overall line";
    // With the overall line gone, index 2 is the first extension line. It ends at -200 and not
    // -700, because an end point now needs just the head length.
    EXPECT_EQ(children.lines[2], (std::vector<CVector2F>{{-200, 0}, {100, 0}})) << "offsets go toward -x";
    ASSERT_EQ(children.texts.size(), 3u);
    EXPECT_EQ(OutlineOf(*children.texts[0]), std::vector<CVector2F>{CVector2F(-150, 500)});
    EXPECT_DOUBLE_EQ(children.texts[0]->Font().Rotate, 90.0);
    // The overall text is kept as an erased child and still gets its place, x = -500 - 150 = -650,
    // so switching the overall line off does not shift the order of the texts.
    EXPECT_TRUE(children.texts[2]->IsErased());
    EXPECT_EQ(OutlineOf(*children.texts[2]), std::vector<CVector2F>{CVector2F(-650, 1500)});
}
