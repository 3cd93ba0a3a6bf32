/*
 * Checks the compass dialog with and without a view. Without one it carries values from
 * LoadFromCompass to ApplyToCompass. With one it shows the plan's north, and an accepted angle
 * ends up in the plan, in the compasses of its house and in the application's settings. The plan
 * and the settings hold radians, while the edit, the dial and the compasses hold degrees. The last
 * tests cover the mouse on the dial and the cycle of designs.
 */
#include "CArchiCompass.h"
#include "CCompassDial.h"
#include "CCompassDlg.h"
#include "CHouse.h"
#include "CPlotApp.h"
#include "DialogTestSupport.h"
#include "FakeDialogView.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

// The house owns the compass after AddChild. The raw pointer is taken before the move, which
// leaves the unique_ptr null, and it is good only while the house keeps the compass.
CArchiCompass* AddCompass(CHouse& house, bool erased = false)
{
    auto compass = std::make_unique<CArchiCompass>();
    compass->AddPoint(std::make_unique<CVector2F>(0, 0));
    compass->AddPoint(std::make_unique<CVector2F>(1600, 1600));
    compass->SetErasedRaw(erased);
    CArchiCompass* raw = compass.get();
    house.AddChild(std::move(compass));
    return raw;
}

QLineEdit& AngleEdit(CCompassDlg& dialog)
{
    return *dialog.Item<QLineEdit>(CCompassDlg::kAngleEditId);
}

} // namespace

TEST(CompassDialog, CarriesTheCompassValuesAndInvertsTheStoryFlag)
{
    CArchiCompass source;
    // The values differ from one another, so two fields mixed up on the way would show.
    source.SetDesign(3);
    source.SetLineColor(0x0000FF);
    source.SetLineColor2(0x00FF00);
    source.SetFillColor(0xFF0000);
    source.SetFillColor2(0x123456);
    source.SetStoryBound(1);
    source.SetAngle(77);
    source.SetReserved(9);
    CCompassDlg dialog;
    dialog.LoadFromCompass(&source);
    // Loading null must leave the values loaded just before as they are.
    dialog.LoadFromCompass(nullptr);
    EXPECT_EQ(dialog.GetDesign(), 3);

    CArchiCompass target;
    dialog.ApplyToCompass(&target);
    EXPECT_EQ(target.GetDesign(), 3);
    EXPECT_EQ(target.GetLineColor(), 0x0000FFu);
    EXPECT_EQ(target.GetLineColor2(), 0x00FF00u);
    EXPECT_EQ(target.GetFillColor(), 0xFF0000u);
    EXPECT_EQ(target.GetFillColor2(), 0x123456u);
    // The flag comes back as it went in: a flip on loading has to be undone on applying.
    EXPECT_EQ(target.GetStoryBound(), 1);
    EXPECT_EQ(target.GetAngle(), 77) << "without a view the compass keeps its own angle";
    EXPECT_EQ(target.GetReserved(), 9);
}

TEST(CompassDialog, ShowsThePlansNorthAndTurnsEveryCompassOfThePlanOnOk)
{
    TestPlotApp plot;
    FakeDialogView view;
    // A quarter turn in radians is 90 degrees. The compass gets 15 below, so the edit's text tells
    // which of the two was shown.
    view.plan.m_GeoData.NorthAngle = kPi / 2;
    // The switch and the hide box are opposites: 0 shows as a checked box, and unchecking it gives
    // 1.
    view.plan.m_DispData.DisplayCompass = 0;
    CArchiCompass* placed = AddCompass(view.plan.GetHouse());
    // An erased compass is still a child of the house and must turn with the others.
    CArchiCompass* erased = AddCompass(view.plan.GetHouse(), true);
    placed->SetAngle(15);

    CCompassDlg dialog;
    dialog.LoadFromCompass(placed);
    dialog.SetView(&view);
    dialog.show();
    EXPECT_EQ(AngleEdit(dialog).text(), QStringLiteral("90")) << "the plan's north, not the compass's angle";
    EXPECT_TRUE(dialog.Item<QCheckBox>(CCompassDlg::kHideCheckId)->isChecked());
    EXPECT_EQ(dialog.Item<CCompassDial>(CCompassDlg::kDialId)->GetAngleDegrees(), 90);

    // Typed beyond the arrows' range: taken as it stands.
    AngleEdit(dialog).setText(QStringLiteral("400"));
    dialog.Item<QCheckBox>(CCompassDlg::kHideCheckId)->setChecked(false);
    dialog.accept();
    EXPECT_DOUBLE_EQ(dialog.GetNorthAngle(), 400 * kPi / 180);
    EXPECT_EQ(dialog.GetDisplaySwitch(), 1);

    // The clone is not part of the plan. It must end with the 15 degrees that LoadFromCompass
    // read, not with the 400 typed for the plan.
    CArchiCompass clone(*placed);
    dialog.ApplyToCompass(&clone);
    EXPECT_EQ(clone.GetAngle(), 15) << "the clone's own angle is carried";
    EXPECT_EQ(placed->GetAngle(), 400);
    EXPECT_EQ(erased->GetAngle(), 400);
    EXPECT_DOUBLE_EQ(view.plan.m_GeoData.NorthAngle, 400 * kPi / 180);
    EXPECT_EQ(view.plan.m_DispData.DisplayCompass, 1);
    EXPECT_DOUBLE_EQ(plot.App().GetEnvData().CompassAngle, 400 * kPi / 180);
    EXPECT_EQ(plot.App().GetEnvData().Display.DisplayCompass, 1);
}

TEST(CompassDialog, DialFollowsThePointerAndWritesItsEdit)
{
    CCompassDlg dialog;
    dialog.show();
    auto* dial = dialog.Item<CCompassDial>(CCompassDlg::kDialId);
    dial->resize(100, 100);
    struct Case {
        QPoint point;
        int degrees;
    };
    // The centre of the 100 by 100 dial is (50, 50), and the points lie 40 pixels above, right,
    // below and left of it. Zero is therefore at the top and angles grow clockwise: (90, 50) gives
    // 90.
    for (const Case& c : {Case{{50, 10}, 0}, Case{{90, 50}, 90}, Case{{50, 90}, 180}, Case{{10, 50}, 270}}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(c.point), QPointF(dial->mapToGlobal(c.point)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dial, &press);
        // The release ends the press, so the next case starts anew. Its list of held buttons is
        // empty because Qt reports the state after the button went up.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(c.point), QPointF(dial->mapToGlobal(c.point)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dial, &release);
        EXPECT_EQ(dial->GetAngleDegrees(), c.degrees);
        EXPECT_EQ(AngleEdit(dialog).text().toInt(), c.degrees);
    }
    // Angles are brought into one full turn: -30 + 360 = 330.
    dial->SetAngleDegrees(-30);
    EXPECT_EQ(dial->GetAngleDegrees(), 330);
}

TEST(CompassDialog, NextDesignWrapsAfterTheLast)
{
    CCompassDlg dialog;
    dialog.SetDesign(4);
    dialog.NextDesign();
    EXPECT_EQ(dialog.GetDesign(), 5);
    // Design 5 is the last of the cycle, so the five presses give 0, 1, 2, 3 and 4.
    for (int i = 0; i < 5; ++i)
        dialog.NextDesign();
    EXPECT_EQ(dialog.GetDesign(), 4) << "six presses come back";
}
