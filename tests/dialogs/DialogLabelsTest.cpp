/*
 * Checks the access letters in dialog labels. QLabel treats "&" as a marker only when the label
 * has a buddy; otherwise the character is drawn. The first test builds each dialog of a table and
 * looks through its labels, and the second checks that two labels have the right control as their
 * buddy. ShownText works out the visible text from the label's properties, so nothing has to be
 * painted.
 */
#include "CAboutDlg.h"
#include "CCompassDlg.h"
#include "CDrawLineDlg.h"
#include "CDrawMeasureDlg.h"
#include "CDrawTextDlg.h"
#include "CEntryConfirmDlg.h"
#include "CFileConfirmDlg.h"
#include "CFileRenameDlg.h"
#include "CFittingPropertyDlg.h"
#include "CFixturePropertyDlg.h"
#include "CFontChoiceDlg.h"
#include "CGridPage.h"
#include "CGridSettingDlg.h"
#include "CHatchingSetDlg.h"
#include "CHouseFixingPage.h"
#include "CImageSetupPage.h"
#include "CInitApplyDlg.h"
#include "CInitFileSelectDlg.h"
#include "CInitialDlgSheet.h"
#include "CNoPropertyDlg.h"
#include "CRoomSetupDlg.h"
#include "CRotateDlg.h"
#include "CStairOmitDlg.h"
#include "CStairSetupDlg.h"
#include "CStoveCountDlg.h"
#include "CTextPropPage.h"
#include "CWallSetDlg.h"
#include "CWallThickDlg.h"
#include "DialogTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The label's text as it shows: a label with a buddy marks its access letter
// instead of showing the "&" before it ("&&" shows one "&").
QString ShownText(const QLabel& label)
{
    QString text = label.text();
    // Without a buddy the text is returned unchanged, which is how a missing buddy is noticed.
    // With one, "&&" is parked as \x01 while the single "&" are removed, then put back as one "&":
    // "A&&B(&N)" ends as "A&B(N)".
    if (label.buddy())
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return text;
}

// Compares the raw text, so the caller passes it with its "&". The search includes labels nested
// in child widgets, and gives null when none matches.
QLabel* LabelWithText(QWidget& dialog, const QString& text)
{
    for (QLabel* label : dialog.findChildren<QLabel*>())
        if (label->text() == text)
            return label;
    return nullptr;
}

} // namespace

// No label of any dialog shows the "&" of its access letter.
TEST(DialogLabels, NoLabelShowsTheAmpersandOfItsAccessLetter)
{
    // Declared before the loop, so the application object and the services outlive every dialog
    // made in it.
    TestPlotApp plot;
    InstalledServices services;
    using Make = std::function<std::unique_ptr<QWidget>()>;
    // The table holds factories, not dialogs, so each dialog is built in its own pass and
    // destroyed before the next. A new dialog is covered only once it has an entry here; the name
    // serves the failure message.
    const std::vector<std::pair<const char*, Make>> dialogs = {
        {"about", [] { return std::make_unique<CAboutDlg>(); }},
        {"compass", [] { return std::make_unique<CCompassDlg>(); }},
        {"line", [] { return std::make_unique<CDrawLineDlg>(); }},
        {"dimension", [] { return std::make_unique<CDrawMeasureDlg>(); }},
        {"text", [] { return std::make_unique<CDrawTextDlg>(); }},
        {"entry confirm", [] { return std::make_unique<CEntryConfirmDlg>(); }},
        {"file confirm", [] { return std::make_unique<CFileConfirmDlg>(); }},
        {"file rename", [] { return std::make_unique<CFileRenameDlg>(); }},
        {"fitting", [] { return std::make_unique<CFittingPropertyDlg>(); }},
        {"fixture", [] { return std::make_unique<CFixturePropertyDlg>(); }},
        {"font choice", [] { return std::make_unique<CFontChoiceDlg>(); }},
        {"grid", [] { return std::make_unique<CGridSettingDlg>(); }},
        {"hatching", [] { return std::make_unique<CHatchingSetDlg>(CHatchPattern()); }},
        {"house fixing", [] { return std::make_unique<CHouseFixingPage>(); }},
        {"image", [] { return std::make_unique<CImageSetupPage>(); }},
        {"init apply", [] { return std::make_unique<CInitApplyDlg>(); }},
        {"init file", [] { return std::make_unique<CInitFileSelectDlg>(); }},
        {"initial sheet", [] { return std::make_unique<CInitialDlgSheet>(); }},
        {"no property", [] { return std::make_unique<CNoPropertyDlg>(); }},
        {"room", [] { return std::make_unique<CRoomSetupDlg>(); }},
        {"rotate", [] { return std::make_unique<CRotateDlg>(); }},
        {"stair omit", [] { return std::make_unique<CStairOmitDlg>(); }},
        {"stair", [] { return std::make_unique<CStairSetupDlg>(); }},
        {"stove count", [] { return std::make_unique<CStoveCountDlg>(); }},
        {"wall", [] { return std::make_unique<CWallSetDlg>(); }},
        {"wall thickness", [] { return std::make_unique<CWallThickDlg>(); }},
    };
    int marked = 0;
    for (const auto& [name, make] : dialogs) {
        std::unique_ptr<QWidget> dialog = make();
        // The dialogs are neither shown nor run here, so InitDialog is called by hand. Entries
        // that are not a CActDialog go without it.
        if (auto* act = dynamic_cast<CActDialog*>(dialog.get()))
            act->InitDialog();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
            // In rich text an "&" can begin a character entity such as "&amp;", so those labels
            // are left out.
            if (label->textFormat() == Qt::RichText || !label->text().contains(u'&'))
                continue;
            ++marked;
            // "(&N)" passes only with a buddy. A label with "&&" fails even with one, because it
            // really does show an "&".
            EXPECT_FALSE(ShownText(*label).contains(u'&'))
                << name << ": " << label->text().toStdString() << " shows its \"&\"";
        }
    }
    // Keeps the test from passing without having checked a label, for instance if the dialogs came
    // up with none that hold an "&".
    EXPECT_GT(marked, 0) << "the access letters looked at";
}

// The access letter of the room name and of the module spacing moves the focus
// to the control the label names.
TEST(DialogLabels, AccessLettersGoToTheControlTheLabelNames)
{
    TestPlotApp plot;
    CRoomSetupDlg room;
    // The label is looked up by its raw text, so a change of wording or letter in the dialog has
    // to be made here too.
    QLabel* name = LabelWithText(room, QStringLiteral("部屋の名称(&N)"));
    ASSERT_NE(name, nullptr);
    // The same widget is expected, not merely one of the same kind: the buddy is the control that
    // takes the focus.
    EXPECT_EQ(name->buddy(), room.GetDlgItem(CRoomSetupDlg::kNameEdit));
    EXPECT_EQ(ShownText(*name), QStringLiteral("部屋の名称(N)"));

    CGridSettingDlg grid;
    QLabel* spacing = LabelWithText(grid, QStringLiteral("間隔[mm](&S)"));
    ASSERT_NE(spacing, nullptr);
    // The list is found by its object name, which is the control id in decimal. findChild also
    // searches nested widgets, so it need not be a direct child of the dialog.
    EXPECT_EQ(spacing->buddy(), grid.findChild<QComboBox*>(QString::number(CGridPage::kModuleList)));
    EXPECT_EQ(ShownText(*spacing), QStringLiteral("間隔[mm](S)"));
}
