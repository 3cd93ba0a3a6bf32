/*
 * Drives the fitting and fixture property dialogs as a user would: SetElement loads an element,
 * text is typed into the edits, and ApplyToElement writes to a second, fresh element. Checking
 * that second element shows what the dialog itself carries over.
 */
#include "CFittingEx.h"
#include "CFittingPropertyDlg.h"
#include "CFixtureEx.h"
#include "CFixturePropertyDlg.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// setText alone does not emit textEdited, so the signal is sent by hand as typing would send it.
// The ASSERT leaves only this helper; the calling test goes on.
void TypeInto(CActDialog& dialog, int controlId, const QString& text)
{
    auto* edit = dialog.Item<QLineEdit>(controlId);
    ASSERT_NE(edit, nullptr) << controlId;
    edit->setText(text);
    emit edit->textEdited(text);
}

} // namespace

TEST(AccessoryDialogs, FittingDialogWritesItsSizesAndName)
{
    CFittingEx door;
    door.m_nPartCode = 0x10005;
    door.m_dWidth = 780;
    door.SetName("片開き");
    CFittingPropertyDlg dialog;
    dialog.SetElement(&door);
    EXPECT_EQ(dialog.GetTemplateId(), 212);
    EXPECT_EQ(dialog.Item<QLineEdit>(CAccessoryDlgBase::kWidthEdit)->text(), "780");
    EXPECT_EQ(dialog.Item<QLineEdit>(CAccessoryDlgBase::kAngleEdit), nullptr);
    TypeInto(dialog, CAccessoryDlgBase::kWidthEdit, "1600");
    TypeInto(dialog, CAccessoryDlgBase::kNameEdit, "両開き");

    CFittingEx edited;
    EXPECT_TRUE(dialog.ApplyToElement(&edited));
    EXPECT_DOUBLE_EQ(edited.m_dWidth, 1600);
    // The part code was never typed, so it can reach the fresh element only from the one that was
    // loaded.
    EXPECT_EQ(edited.m_nPartCode, 0x10005);
    EXPECT_EQ(edited.GetName(), "両開き");
}

TEST(AccessoryDialogs, UnusableSizesDisableOk)
{
    CFixtureEx bath;
    CFixturePropertyDlg dialog;
    dialog.SetElement(&bath);
    auto* ok = dialog.Item<QPushButton>(IDOK);
    // Zero, negative, not a number, empty and far too large: each one must disable OK.
    for (const char* bad : {"0", "-5", "abc", "", "1e300"}) {
        TypeInto(dialog, CAccessoryDlgBase::kDepthEdit, bad);
        EXPECT_FALSE(ok->isEnabled()) << bad;
    }
    // A usable size after the bad ones shows that OK comes back.
    TypeInto(dialog, CAccessoryDlgBase::kDepthEdit, "800");
    EXPECT_TRUE(ok->isEnabled());
}

TEST(AccessoryDialogs, FixtureDialogAlsoTurnsTheFixture)
{
    CFixtureEx bath;
    CFixturePropertyDlg dialog;
    dialog.SetElement(&bath);
    EXPECT_EQ(dialog.GetTemplateId(), 220);
    TypeInto(dialog, CAccessoryDlgBase::kAngleEdit, "90");
    TypeInto(dialog, CAccessoryDlgBase::kHeightEdit, "550");
    CFixtureEx edited;
    EXPECT_TRUE(dialog.ApplyToElement(&edited));
    EXPECT_DOUBLE_EQ(edited.m_dAngle, 90);
    EXPECT_DOUBLE_EQ(edited.m_dHeight, 550);
}
