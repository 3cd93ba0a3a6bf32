/*
 * Checks what the property dialogs have in common: an element creates its dialog, which then runs
 * modally and answers IDOK, IDCANCEL or kRunFailed. The tests that create one install the model
 * services first and keep them to the end. DoModal blocks, so the WhenModal action that ends a run
 * has to be registered before it. The rest covers the pointers a dialog keeps and the story
 * defaults that the services hand out.
 */
#include "CArchiCompass.h"
#include "CCompassDlg.h"
#include "CDrawMeasure.h"
#include "CDrawMeasureDlg.h"
#include "CDrawText.h"
#include "CNoPropertyDlg.h"
#include "CToolDialogs.h"
#include "DialogTestSupport.h"
#include "FakeDialogView.h"
#include "MessageBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <numbers>

TEST(DialogBase, ElementWithoutPropertiesShowsTheBoxThatOnlyCancels)
{
    InstalledServices services;
    CArchiBase element;
    std::unique_ptr<CPropertyDlg> dialog = element.CreatePropertyDlg();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTemplateId(), CPropertyDlg::kNoPropertyTemplate);
    // The model hands out only the CPropertyDlg interface; the cast reaches the window behind it.
    auto* box = dynamic_cast<CActDialog*>(dialog.get());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("ﾌﾟﾛﾊﾟﾃｨ"));
    EXPECT_EQ(box->GetDlgItem(IDOK), nullptr);
    ASSERT_NE(box->findChild<QLabel*>(), nullptr);
    EXPECT_EQ(box->findChild<QLabel*>()->text(), QStringLiteral("このﾊﾟｰﾂに関するﾌﾟﾛﾊﾟﾃｨはありません。"));

    WhenModal<CNoPropertyDlg>([](CNoPropertyDlg& shown) { shown.Item<QPushButton>(IDCANCEL)->click(); });
    EXPECT_EQ(box->DoModal(), IDCANCEL);
    // The box has no OK button to click, so the run is accepted directly. The same box runs a
    // second time here, and needs a new action for it.
    WhenModal<CNoPropertyDlg>([](CNoPropertyDlg& shown) { shown.accept(); });
    EXPECT_EQ(box->DoModal(), IDOK) << "an accepted run answers OK";
}

TEST(DialogBase, KeepsTheToolAndViewItWorksFor)
{
    CNoPropertyDlg dialog;
    EXPECT_EQ(dialog.GetView(), nullptr);
    EXPECT_EQ(dialog.GetOwnerProc(), nullptr);
    // Made-up addresses that are only compared. The dialog must store them without following them,
    // as there is no object behind either.
    auto* proc = reinterpret_cast<CActProc*>(0x1000);
    auto* view = reinterpret_cast<IToolView*>(0x2000);
    dialog.SetOwnerProc(proc);
    dialog.SetView(view);
    EXPECT_EQ(dialog.GetOwnerProc(), proc);
    EXPECT_EQ(dialog.GetView(), view);
}

TEST(DialogBase, DimensionDialogNeverRunsSoTheDimensionStaysAsItWas)
{
    InstalledServices services;
    CDrawMeasure measure;
    measure.headLength = 250;
    measure.Attributes().colour = 0x00FF00;
    // The dimension's text is a child element, and the dialog reads it back as text 0.
    auto text = std::make_unique<CDrawText>();
    text->SetText("910");
    measure.AddChild(std::move(text));

    std::unique_ptr<CPropertyDlg> dialog = measure.CreatePropertyDlg();
    auto* measureDialog = dynamic_cast<CDrawMeasureDlg*>(dialog.get());
    ASSERT_NE(measureDialog, nullptr);
    EXPECT_EQ(measureDialog->GetMode(), 1);
    EXPECT_EQ(measureDialog->GetText(0), "910");
    // An index with no text behind it, past the end or negative, gives an empty string.
    EXPECT_EQ(measureDialog->GetText(1), "");
    EXPECT_EQ(measureDialog->GetText(-1), "");
    double head = 0, foot = 0, overall = 0;
    int flag = -1;
    measureDialog->GetValues(head, foot, overall, flag);
    EXPECT_DOUBLE_EQ(head, 250);
    // No WhenModal action is set because no run begins. kRunFailed keeps this case apart from a
    // cancelled dialog.
    EXPECT_EQ(measureDialog->DoModal(), CActDialog::kRunFailed);
    EXPECT_FALSE(measureDialog->isVisible());
}

TEST(DialogBase, ServicesTakeTheStoriesOfTheCurrentSettings)
{
    CDialogModelServices services;
    EXPECT_NE(services.GetDefaultStory(0), nullptr) << "stories as constructed without an application";
    // Indexes outside the stories, above or below, give null.
    EXPECT_EQ(services.GetDefaultStory(4), nullptr);
    EXPECT_EQ(services.GetDefaultStory(-1), nullptr);
    TestPlotApp plot;
    // The addresses are compared, so the services must point into the application's own settings
    // and not at a copy.
    EXPECT_EQ(services.GetDefaultStory(2), &plot.App().GetEnvData().StoryDefaults[2]);
}

TEST(DialogBase, PropertyDialogRunsForTheViewItIsGiven)
{
    InstalledServices services;
    CToolDialogs dialogs;
    FakeDialogView view;
    // Three quarters of a turn is 270 degrees. The compass is given no angle here, so the 270 in
    // the edit shows that the view reached the dialog.
    view.plan.m_GeoData.NorthAngle = 3 * std::numbers::pi / 2;
    CArchiCompass compass;
    std::unique_ptr<CPropertyDlg> dialog = compass.CreatePropertyDlg();
    ASSERT_NE(dialog, nullptr);
    WhenModal<CCompassDlg>([](CCompassDlg& shown) {
        EXPECT_EQ(shown.Item<QLineEdit>(CCompassDlg::kAngleEditId)->text(), QStringLiteral("270"));
        shown.Item<QPushButton>(IDOK)->click();
    });
    EXPECT_EQ(dialogs.RunPropertyDialog(*dialog, &view, nullptr), IDOK);
    EXPECT_EQ(dynamic_cast<CActDialog*>(dialog.get())->GetView(), &view);

    CDrawMeasure measure;
    std::unique_ptr<CPropertyDlg> never = measure.CreatePropertyDlg();
    // A dialog that refuses to run gives the same answer through RunPropertyDialog as through
    // DoModal.
    EXPECT_EQ(dialogs.RunPropertyDialog(*never, &view, nullptr), CActDialog::kRunFailed);
}
