/*
 * Drives the stair setup dialog, the font dialogs behind its text page and the step omission
 * dialog through their controls. Values are set on a stair, a dialog or a record, the dialog is
 * shown, and helpers find controls by numeric object name to type and click. Results are then read
 * from the dialog's members or from the object it was applied to. The width and distance are
 * checked with unusable input too, and registered defaults are followed in both directions between
 * dialog and settings. Dialogs that open modally get their answer registered beforehand with
 * WhenModal.
 */
#include "CColorSample.h"
#include "CEnvData.h"
#include "CFontChoiceDlg.h"
#include "CPlotColorDialog.h"
#include "CStairOmitDlg.h"
#include "CStairPage.h"
#include "CStairPictures.h"
#include "CStairPolyEx.h"
#include "CStairSetupDlg.h"
#include "CStairTextPage.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Turns the general property dialog of a stair into its concrete type. Ownership moves after the
// cast has succeeded; with another dialog type the function returns null and the first pointer
// still deletes the object.
std::unique_ptr<CStairSetupDlg> StairDialogOf(CStairPolyEx& stair)
{
    std::unique_ptr<CPropertyDlg> dialog = stair.CreatePropertyDlg();
    auto* stairDialog = dynamic_cast<CStairSetupDlg*>(dialog.get());
    if (!stairDialog)
        return nullptr;
    dialog.release();
    return std::unique_ptr<CStairSetupDlg>(stairDialog);
}

// A missing control gives false, just like an unticked one. That makes the helper fit for
// expecting true, since false alone does not prove that the control exists.
bool Checked(QWidget& host, int controlId)
{
    auto* button = host.findChild<QAbstractButton*>(QString::number(controlId));
    return button && button->isChecked();
}

void Click(QWidget& host, int controlId)
{
    auto* button = host.findChild<QAbstractButton*>(QString::number(controlId));
    ASSERT_NE(button, nullptr) << controlId;
    button->click();
}

// The result of the search is dereferenced unchecked, so the id must belong to a line edit within
// the host.
QLineEdit& Edit(QWidget& host, int controlId)
{
    return *host.findChild<QLineEdit*>(QString::number(controlId));
}

// Types into an edit as a user does, replacing its text, and leaves it.
void TypeInto(QLineEdit& edit, const QString& text)
{
    // With everything selected, the first key replaces the old text instead of adding to it.
    edit.selectAll();
    // Key events pass through the edit's own input handling, so its validator can refuse a
    // character, which setText would not allow for.
    auto press = [&edit](int key, const QString& typed) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(&edit, &event);
    };
    // An empty text has no characters to send, so Backspace deletes the selection instead.
    if (text.isEmpty())
        press(Qt::Key_Backspace, QString());
    for (const QChar character : text)
        press(0, QString(character));
    // The sent keys do not move the focus, so the signal that normally follows leaving the edit is
    // emitted by hand. Handlers that take over or correct the value run on it.
    emit edit.editingFinished();
}

// Comparing QImages includes their format. Converting the label's pixmap to ARGB32 gives it one
// fixed format for the comparison with the drawn pictures.
QImage PictureOf(CStairSetupDlg& dialog)
{
    return dialog.Item<QLabel>(CStairPage::kPictureId)
        ->pixmap()
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QString GroupTitle(CStairSetupDlg& dialog, int controlId)
{
    return dialog.Item<QGroupBox>(controlId)->title();
}

// Start and end get different values for winders and texts, 2 and 1 against 1 and 2, so that a
// mix-up of the two ends would be noticed.
CStairPolyEx TypicalStair()
{
    CStairPolyEx stair;
    stair.m_dWidth = 810.0;
    stair.m_nArrowShown = 1;
    stair.m_nStartWinder = 2;
    stair.m_nEndWinder = 1;
    stair.m_nStartText = 1;
    stair.m_nEndText = 2;
    stair.m_strUpText = "上り";
    stair.m_dTextOffset = 150.0;
    stair.m_nArrowEnd = 1;
    stair.m_Font.FaceName = "ＭＳ Ｐゴシック";
    stair.m_Font.TextWidth = 175.0;
    stair.m_Font.TextHeight = 350.0;
    return stair;
}

} // namespace

TEST(StairDialog, OpenedForOneStairShowsItsValuesWithTheWidthFixed)
{
    InstalledServices services;
    CStairPolyEx stair = TypicalStair();
    std::unique_ptr<CStairSetupDlg> dialog = StairDialogOf(stair);
    ASSERT_NE(dialog, nullptr);
    dialog->show();

    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("階段プロパティ"));
    auto* tabs = dialog->Item<QTabWidget>(CStairSetupDlg::kTabId);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("一般"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("文字"));
    EXPECT_TRUE(Edit(*dialog, CStairPage::kWidthEditId).isReadOnly());
    EXPECT_FALSE(dialog->Item<QPushButton>(CStairSetupDlg::kRegisterDefaultsId)->isVisible());
    EXPECT_FALSE(dialog->Item<QPushButton>(CStairSetupDlg::kLoadDefaultsId)->isVisible());
    EXPECT_EQ(Edit(*dialog, CStairPage::kWidthEditId).text(), QStringLiteral("810.000"));
    EXPECT_EQ(Edit(*dialog, CStairPage::kDistanceEditId).text(), QStringLiteral("150.000"));
    EXPECT_TRUE(Checked(*dialog, CStairPage::kArrowCheckId));
    // A choice is shown by the button at the first id of its group plus the value: m_nStartWinder
    // is 2, so the button at + 2 is ticked.
    EXPECT_TRUE(Checked(*dialog, CStairPage::kFirstStartMarkId + 2)) << "start: right";
    EXPECT_TRUE(Checked(*dialog, CStairPage::kFirstEndMarkId + 1)) << "end: left";
    EXPECT_TRUE(Checked(*dialog, CStairPage::kFirstTailTextId + 1)) << "tail: ＵＰ";
    EXPECT_TRUE(Checked(*dialog, CStairPage::kHeadUpId)) << "head: ＵＰ (choice 2)";
    EXPECT_TRUE(Checked(*dialog, CStairPage::kArrowAtEndId));
    EXPECT_EQ(Edit(*dialog, CStairTextPage::kFaceEditId).text(), QStringLiteral("ＭＳ Ｐゴシック"));
    EXPECT_EQ(Edit(*dialog, CStairTextPage::kStyleEditId).text(), QStringLiteral("標準"));
    EXPECT_EQ(Edit(*dialog, CStairTextPage::kWidthEditId).text(), QStringLiteral("175"));

    // The user takes the down text at the head, no arrow, and a frameless text.
    Click(*dialog, CStairPage::kHeadDownId);
    // The arrow was shown at first, so this click takes the tick away and 0 is expected after
    // applying.
    Click(*dialog, CStairPage::kArrowCheckId);
    Click(*dialog, CStairTextPage::kCanvasBoxId);
    TypeInto(Edit(*dialog, CStairPage::kDistanceEditId), QStringLiteral("80"));
    Click(*dialog, IDOK);
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    // The dialog is applied to a clone. The original keeps its values and serves below as the
    // reference for the frame setting.
    auto copy = stair.Clone();
    ASSERT_TRUE(copy->ApplyPropertyDlg(dialog.get()));
    auto& applied = static_cast<CStairPolyEx&>(*copy);
    EXPECT_EQ(applied.m_nEndText, 1);
    EXPECT_EQ(applied.m_nArrowShown, 0);
    // The click toggles the box, so the expected value is the reverse of whatever frame setting
    // the stair started with.
    EXPECT_EQ(applied.m_Font.BoxFrame, stair.m_Font.BoxFrame ? 0 : 1);
    EXPECT_DOUBLE_EQ(applied.m_dTextOffset, 80.0);
    EXPECT_DOUBLE_EQ(applied.m_dWidth, 810.0);
    EXPECT_EQ(applied.m_strUpText, "上り") << "the texts travel through the dialog unchanged";
    EXPECT_EQ(applied.m_nStartWinder, 2);
}

TEST(StairDialog, WidthAndDistanceThatAreNoLengthsBecomeTheDefaults)
{
    struct Case {
        const char* typed;
        double width;
        double distance;
    };
    // The same text goes into both edits, whose fallbacks differ: 910 for the width and 100 for
    // the distance. A text that parses is not enough, as 0, -5 and the finite but huge 1e300 fall
    // back too.
    const Case cases[] = {
        {"1000.5", 1000.5, 1000.5}, {"0", 910, 100},   {"-5", 910, 100},    {"abc", 910, 100}, {"", 910, 100},
        {"inf", 910, 100},          {"nan", 910, 100}, {"1e300", 910, 100},
    };
    for (const Case& c : cases) {
        // A new dialog for each case keeps a corrected value from one text out of the next.
        CStairSetupDlg dialog;
        dialog.show();
        TypeInto(Edit(dialog, CStairPage::kWidthEditId), QString::fromLatin1(c.typed));
        TypeInto(Edit(dialog, CStairPage::kDistanceEditId), QString::fromLatin1(c.typed));
        // The fallback is already visible in the edit before OK: after "abc" the width reads
        // 910.000.
        EXPECT_EQ(Edit(dialog, CStairPage::kWidthEditId).text(), QString::asprintf("%.3f", c.width))
            << c.typed;
        Click(dialog, IDOK);
        EXPECT_DOUBLE_EQ(dialog.m_dWidth, c.width) << c.typed;
        EXPECT_DOUBLE_EQ(dialog.m_dTextOffset, c.distance) << c.typed;
    }
}

TEST(StairDialog, ArrowPositionSwapsTheTextGroupsAndThePicture)
{
    CStairSetupDlg dialog;
    // The member is set before show, which brings it into the controls.
    dialog.m_nArrowEnd = 1;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("階段設定"));
    EXPECT_EQ(GroupTitle(dialog, CStairPage::kTailGroupId), QStringLiteral("矢印元文字表記"));
    EXPECT_EQ(GroupTitle(dialog, CStairPage::kHeadGroupId), QStringLiteral("矢印先端文字表記"));
    const QImage atEnd = CStairPictures::Draw(CStairPictures::kArrowAtEnd);
    const QImage atStart = CStairPictures::Draw(CStairPictures::kArrowAtStart);
    // Without this check, later comparisons could pass on empty images and say nothing about the
    // picture shown.
    ASSERT_FALSE(atEnd.isNull());
    EXPECT_NE(atEnd, atStart);
    EXPECT_EQ(PictureOf(dialog), atEnd);

    Click(dialog, CStairPage::kArrowAtStartId);
    // The group boxes stay where they are and exchange titles, so the same controls describe the
    // other end of the arrow.
    EXPECT_EQ(GroupTitle(dialog, CStairPage::kTailGroupId), QStringLiteral("矢印先端文字表記"));
    EXPECT_EQ(GroupTitle(dialog, CStairPage::kHeadGroupId), QStringLiteral("矢印元文字表記"));
    EXPECT_EQ(PictureOf(dialog), atStart);
    Click(dialog, IDOK);
    EXPECT_EQ(dialog.m_nArrowEnd, 0);
    // A number that has no picture gives a null image rather than a substitute.
    EXPECT_TRUE(CStairPictures::Draw(648).isNull());
}

TEST(StairDialog, DefaultsAreRegisteredInTheSettingsAndCalledBack)
{
    TestPlotApp app;
    // A reference into the application's settings: values written here are what the dialog
    // recalls, and what a dialog registers can be read back through it.
    StairPolyDefaults& registered = app.App().GetEnvData().Stair;
    registered.Width = 1000.0;
    registered.StepValue = 120.0;
    registered.Arrow = 1;
    registered.Up = 1;
    registered.Down = 2;
    registered.UpText = 2;
    registered.DownText = 0;
    registered.UpTextString = "のぼり";
    registered.DownTextString = "くだり";
    registered.Font.FaceName = "IPAGothic";
    registered.ArrowPosition = 0;

    CStairSetupDlg dialog;
    // This width differs from the registered 1000, so the edit can show 1000.000 only after the
    // defaults have been loaded.
    dialog.m_dWidth = 810.0;
    dialog.show();
    Click(dialog, CStairSetupDlg::kLoadDefaultsId);
    EXPECT_EQ(Edit(dialog, CStairPage::kWidthEditId).text(), QStringLiteral("1000.000"));
    EXPECT_EQ(Edit(dialog, CStairTextPage::kFaceEditId).text(), QStringLiteral("IPAGothic"));
    Click(dialog, IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_dWidth, 1000.0);
    // The names differ between the two sides: StepValue becomes the text offset, Up and Down the
    // winders at start and end, and UpText and DownText the text choices.
    EXPECT_DOUBLE_EQ(dialog.m_dTextOffset, 120.0);
    EXPECT_EQ(dialog.m_nStartWinder, 1);
    EXPECT_EQ(dialog.m_nEndWinder, 2);
    EXPECT_EQ(dialog.m_nStartText, 2);
    EXPECT_EQ(dialog.m_nEndText, 0);
    EXPECT_EQ(dialog.GetUpText(), "のぼり");
    EXPECT_EQ(dialog.GetDownText(), "くだり");
    EXPECT_EQ(dialog.m_nArrowEnd, 0);

    CStairSetupDlg second;
    second.show();
    TypeInto(Edit(second, CStairPage::kWidthEditId), QStringLiteral("1200"));
    // The first tail text stands for choice 0. It replaces the registered 2, so the change is
    // visible in UpText.
    Click(second, CStairPage::kFirstTailTextId);
    // Registering takes effect at once, without OK: the new values are checked while the dialog is
    // still open, and it is then rejected.
    Click(second, CStairSetupDlg::kRegisterDefaultsId);
    EXPECT_DOUBLE_EQ(registered.Width, 1200.0);
    EXPECT_EQ(registered.UpText, 0);
    second.reject();
}

TEST(StairDialog, FontChoiceAndTextColourComeBackToTheTextPage)
{
    CStairTextPage page;
    CFontData font;
    font.FaceName = "ＭＳ Ｐゴシック";
    font.TextWidth = 175.0;
    font.TextHeight = 350.0;
    page.SetFont(font);
    page.Refresh();

    // The answer is registered ahead of ChooseFont, which stays inside the modal dialog until the
    // answer has closed it.
    WhenModal<CFontChoiceDlg>([](CFontChoiceDlg& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("フォントの指定"));
        EXPECT_EQ(Edit(dialog, CFontChoiceDlg::kWidthEditId).text(), QStringLiteral("175"));
        auto* faces = dialog.findChild<QListWidget*>(QString::number(CFontChoiceDlg::kFaceListId));
        ASSERT_EQ(faces->selectedItems().size(), 1);
        EXPECT_EQ(faces->selectedItems().front()->text(), QStringLiteral("ＭＳ Ｐゴシック"));
        TypeInto(Edit(dialog, CFontChoiceDlg::kWidthEditId), QStringLiteral("200"));
        TypeInto(Edit(dialog, CFontChoiceDlg::kHeightEditId), QStringLiteral("inf"));
        Click(dialog, CFontChoiceDlg::kBoldId);
        Click(dialog, IDOK);
    });
    page.ChooseFont();
    EXPECT_EQ(page.GetFont().FaceName, "ＭＳ Ｐゴシック");
    EXPECT_DOUBLE_EQ(page.GetFont().TextWidth, 200.0);
    EXPECT_DOUBLE_EQ(page.GetFont().TextHeight, 0.0) << "no finite number reads as 0";
    EXPECT_EQ(page.GetFont().Bold, 1);
    EXPECT_EQ(Edit(page, CStairTextPage::kStyleEditId).text(), QStringLiteral("ﾎﾞｰﾙﾄﾞ"));

    WhenModal<CPlotColorDialog>([](CPlotColorDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("文字色選択"));
        dialog.setCurrentColor(QColor(0, 0, 255));
        dialog.accept();
    });
    page.ChooseTextColor();
    // The colour is stored with blue in the high byte and red in the low one, so pure blue,
    // QColor(0, 0, 255), becomes 0xFF0000.
    EXPECT_EQ(page.GetFont().TextColor, 0xFF0000u);

    TypeInto(Edit(page, CStairTextPage::kAngleEditId), QStringLiteral("30"));
    EXPECT_DOUBLE_EQ(page.GetFont().Rotate, 30.0);
    // The angle handles unusable text differently from the font height above: it keeps the
    // previous 30 instead of falling to 0.
    TypeInto(Edit(page, CStairTextPage::kAngleEditId), QStringLiteral("inf"));
    EXPECT_DOUBLE_EQ(page.GetFont().Rotate, 30.0) << "an angle that is no finite number is not taken";
    // The colour sample holds a font of its own, so it is checked separately for having followed
    // the accepted angle.
    EXPECT_DOUBLE_EQ(page.findChild<CColorSample*>()->GetFont().Rotate, 30.0);
}

TEST(FontChoiceDialog, ClearedWidthIsZeroCancelKeepsTheRecordAndTheFilterKeepsVerticalFaces)
{
    CRoomData record;
    record.FaceName = "ＭＳ 明朝";
    record.TextWidth = 150.0;

    CFontChoiceDlg dialog;
    dialog.SetRoomData(&record);
    // The filter is set before the dialog is shown, so that the face list is filled with it in
    // force.
    dialog.m_nFaceFilter = CFontChoiceDlg::kVerticalFaces;
    dialog.show();
    auto* faces = dialog.findChild<QListWidget*>(QString::number(CFontChoiceDlg::kFaceListId));
    ASSERT_GT(faces->count(), 0);
    // On Windows, names of faces for vertical writing begin with @, which is how the list is
    // checked here.
    for (int i = 0; i < faces->count(); ++i)
        EXPECT_TRUE(faces->item(i)->text().startsWith('@')) << faces->item(i)->text().toStdString();
    EXPECT_TRUE(faces->selectedItems().isEmpty()) << "a face that is not listed shows no selection";
    TypeInto(Edit(dialog, CFontChoiceDlg::kWidthEditId), QString());
    // Edits go to a working copy first. Its width is already 0 here, while the record still has
    // 150 after Cancel.
    EXPECT_DOUBLE_EQ(dialog.GetWorkingData().TextWidth, 0.0);
    Click(dialog, IDCANCEL);
    EXPECT_DOUBLE_EQ(record.TextWidth, 150.0);

    CFontChoiceDlg second;
    second.SetRoomData(&record);
    // The null call does not detach the record: OK below still writes the cleared width into it.
    second.SetRoomData(nullptr);
    second.show();
    TypeInto(Edit(second, CFontChoiceDlg::kWidthEditId), QString());
    Click(second, IDOK);
    EXPECT_DOUBLE_EQ(record.TextWidth, 0.0) << "a size of 0 is kept; the font layer clamps it";
    EXPECT_EQ(record.FaceName, "ＭＳ 明朝");
}

TEST(StairOmitDialog, ShowsTheTotalAndTakesOnlyStepsWithinIt)
{
    CStairOmitDlg dialog;
    dialog.m_nTotal = 12;
    // With -1 as the last step the dialog shows the total, 12, in the edit.
    dialog.m_nLastStep = -1;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("階段省略"));
    QLineEdit& total = Edit(dialog, CStairOmitDlg::kTotalEditId);
    QLineEdit& last = Edit(dialog, CStairOmitDlg::kLastStepEditId);
    auto* ok = dialog.findChild<QPushButton*>(QString::number(IDOK));
    EXPECT_EQ(total.text(), QStringLiteral("12"));
    EXPECT_TRUE(total.isReadOnly());
    EXPECT_EQ(last.text(), QStringLiteral("12"));
    EXPECT_EQ(last.maxLength(), 2);
    EXPECT_TRUE(ok->isEnabled());

    // Steps from 1 to the total are accepted, so with 12 steps 0 and 13 switch OK off, as does an
    // empty edit. setText is used because it bypasses the input checks that typing would meet.
    for (const char* refused : {"0", "", "13"}) {
        last.setText(QString::fromLatin1(refused));
        EXPECT_FALSE(ok->isEnabled()) << refused;
    }
    // Typed as keys, the x is refused and the 7 goes in, so the edit ends up with a valid step.
    TypeInto(last, QStringLiteral("x7"));
    EXPECT_EQ(last.text(), QStringLiteral("7")) << "digits only";
    EXPECT_TRUE(ok->isEnabled());
    ok->click();
    EXPECT_EQ(dialog.m_nLastStep, 7);
}

TEST(StairDialog, EnterInAPageClosesTheWholeDialogWithOk)
{
    CStairSetupDlg dialog;
    dialog.show();
    QLineEdit& width = Edit(dialog, CStairPage::kWidthEditId);
    TypeInto(width, QStringLiteral("1000"));
    // Return is sent to the edit inside the page, not to the dialog, to show that the key gets
    // from there to the dialog's OK.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&width, &enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.m_dWidth, 1000.0);
}
