/*
 * Tests the text dialog and its page: which values they show, which entries they accept, and what
 * they write to the font, the text and the stored texts in the settings. The tests fill the edits
 * as a user would, confirm with OK or Enter, and read the result back with GetText. Stored texts
 * live in the plot application's settings, so tests that look at them create a TestPlotApp first.
 * Refusals show up as message boxes, which RecordedMessages collects, while the dialog stays open
 * with its former values.
 */
#include "CDrawText.h"
#include "CDrawTextDlg.h"
#include "CEnvData.h"
#include "CHeadlessMessages.h"
#include "CMessageService.h"
#include "DialogTestSupport.h"
#include "MessageBox.h"
#include "TextFaceNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The page must have an edit with this id, as the reference is taken from the pointer Item
// returns; the same holds for Combo.
QLineEdit& Edit(CTextPropPage& page, int controlId)
{
    return *page.Item<QLineEdit>(controlId);
}

QComboBox& Combo(CTextPropPage& page, int controlId)
{
    return *page.Item<QComboBox>(controlId);
}

// The page shows this font as 8 points, which makes a point 25 mm of width and 50 mm of height.
// The expected sizes in the tests follow from that: 10 points are 250 by 500.
CFontData MinchoFont()
{
    CFontData font;
    font.FaceName = "ＭＳ 明朝";
    font.TextWidth = 200;
    font.TextHeight = 400;
    return font;
}

// Records the message boxes while it lives.
struct RecordedMessages {
    // The member is already constructed when this body runs, and it is still alive when the
    // destructor takes it out of service.
    RecordedMessages() { CMessageService::Install(&messages); }
    ~RecordedMessages() { CMessageService::Install(nullptr); }
    CHeadlessMessages messages;
};

// One entry typed into one edit, and whether OK takes it.
struct EntryCase {
    int editId;
    const char* text;
    bool accepted;
};

// The size edit takes 1 to 100 points, the angle edit -360 to 360 degrees.
const EntryCase kEntryCases[] = {
    {CTextPropPage::kSizeEditId, "99999", false},   {CTextPropPage::kSizeEditId, "0", false},
    {CTextPropPage::kSizeEditId, "0.5", false},     {CTextPropPage::kSizeEditId, "-8", false},
    {CTextPropPage::kSizeEditId, "100.5", false},   {CTextPropPage::kSizeEditId, "", false},
    {CTextPropPage::kSizeEditId, "abc", false},     {CTextPropPage::kSizeEditId, "inf", false},
    {CTextPropPage::kSizeEditId, "1", true},        {CTextPropPage::kSizeEditId, "12.5", true},
    {CTextPropPage::kSizeEditId, "100", true},      {CTextPropPage::kAngleEditId, "720", false},
    {CTextPropPage::kAngleEditId, "-360.5", false}, {CTextPropPage::kAngleEditId, "abc", false},
    {CTextPropPage::kAngleEditId, "nan", false},    {CTextPropPage::kAngleEditId, "-360", true},
    {CTextPropPage::kAngleEditId, "360", true},     {CTextPropPage::kAngleEditId, "", true},
};

} // namespace

TEST(TextDialog, EditsATextAndRemembersItAmongTheStoredTexts)
{
    TestPlotApp plot;
    InstalledServices services;
    // Two stored texts, neither of them the text being edited, so the combo box has to list three.
    plot.App().GetEnvData().StoredTexts = {"洋室", "和室"};
    CDrawText text;
    text.AddPoint(std::make_unique<CVector2F>(1000, 1000));
    text.SetText("玄関");
    text.Font() = MinchoFont();
    // Plan and story display differ, so a mix-up of the two on the way through the dialog would
    // show.
    text.Visibility() = {1, 0, 3};

    std::unique_ptr<CPropertyDlg> property = text.CreatePropertyDlg();
    // The unique pointer keeps the ownership; this is just a typed view of the same dialog.
    auto* dialog = dynamic_cast<CDrawTextDlg*>(property.get());
    ASSERT_NE(dialog, nullptr);
    dialog->show();
    CTextPropPage& page = dialog->Page();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("文字プロパティ"));
    EXPECT_EQ(Edit(page, CTextPropPage::kSizeEditId).text(), QStringLiteral("8"));
    EXPECT_EQ(Edit(page, CTextPropPage::kWidthEditId).text(), QStringLiteral("200"));
    EXPECT_EQ(Edit(page, CTextPropPage::kHeightEditId).text(), QStringLiteral("400"));
    EXPECT_EQ(Edit(page, CTextPropPage::kAngleEditId).text(), QStringLiteral("0.0"));
    EXPECT_EQ(Combo(page, CTextPropPage::kFaceListId).currentText(), QStringLiteral("ＭＳ 明朝"));
    QComboBox& templates = Combo(page, CTextPropPage::kTemplateComboId);
    ASSERT_EQ(templates.count(), 3);
    EXPECT_EQ(templates.currentText(), QStringLiteral("玄関"));

    // Width and height follow as soon as the size text changes, with no need to leave the edit
    // first.
    Edit(page, CTextPropPage::kSizeEditId).setText(QStringLiteral("10"));
    EXPECT_EQ(Edit(page, CTextPropPage::kWidthEditId).text(), QStringLiteral("250"));
    EXPECT_EQ(Edit(page, CTextPropPage::kHeightEditId).text(), QStringLiteral("500"));
    page.Item<QCheckBox>(CTextPropPage::kBoldId)->click();
    templates.setEditText(QStringLiteral("ホール"));
    dialog->Item<QPushButton>(IDOK)->click();
    ASSERT_EQ(dialog->result(), QDialog::Accepted);

    // The values are applied to a copy, and the dialog must still exist then, since they are read
    // from it after it has closed.
    auto copy = text.Clone();
    ASSERT_TRUE(copy->ApplyPropertyDlg(property.get()));
    auto& edited = static_cast<CDrawText&>(*copy);
    EXPECT_EQ(edited.GetText(), "ホール");
    EXPECT_DOUBLE_EQ(edited.Font().TextWidth, 250);
    EXPECT_DOUBLE_EQ(edited.Font().TextHeight, 500);
    EXPECT_EQ(edited.Font().Bold, 1);
    EXPECT_EQ(edited.Visibility().planDisplay, 1);
    EXPECT_EQ(edited.Visibility().storyDisplay, 0);
    const auto& stored = plot.App().GetEnvData().StoredTexts;
    // The confirmed text comes first, the stored ones keep their order, and the text the dialog
    // opened with follows them. Only the first four places are compared.
    EXPECT_EQ(std::vector<std::string>(stored.begin(), stored.begin() + 4),
              (std::vector<std::string>{"ホール", "洋室", "和室", "玄関"}));
}

TEST(TextDialog, ThirteenthDistinctTextPushesTheOldestOut)
{
    TestPlotApp plot;
    CTextPropPage::Templates full;
    // Fills all twelve places with text1 to text12, so a further text has to push one out.
    for (size_t i = 0; i < full.size(); ++i)
        full[i] = "text" + std::to_string(i + 1);
    plot.App().GetEnvData().StoredTexts = full;

    CDrawTextDlg dialog;
    dialog.m_nCaptionMode = IDrawTextDlg::kInputCaption;
    dialog.SetText("new", MinchoFont());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("文字入力"));
    // The list stays at twelve, although the text being entered is not among the stored ones.
    EXPECT_EQ(Combo(dialog.Page(), CTextPropPage::kTemplateComboId).count(), 12);
    dialog.accept();
    const auto& stored = plot.App().GetEnvData().StoredTexts;
    EXPECT_EQ(stored[0], "new");
    // The others move down by one, so text11 takes the last place and text12 is gone.
    EXPECT_EQ(stored[1], "text1");
    EXPECT_EQ(stored[11], "text11");
    EXPECT_EQ(dialog.GetTemplates(), stored);
}

TEST(TextDialog, VerticalWritingMovesTheTurnAndTheFace)
{
    CDrawTextDlg dialog;
    CFontData font = MinchoFont();
    font.FaceName = "ＭＳ ゴシック";
    dialog.SetText("階段", font);
    dialog.show();
    CTextPropPage& page = dialog.Page();
    QCheckBox* vertical = page.Item<QCheckBox>(CTextPropPage::kVerticalId);

    // Switching to vertical changes two things in the font but not the angle shown: the face gets
    // its '@' form, and the turn becomes the shown angle less 90 degrees.
    vertical->click();
    std::string text;
    page.GetText(text, font);
    EXPECT_EQ(font.FaceName, "@ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(font.Rotate, -90.0);
    EXPECT_EQ(Edit(page, CTextPropPage::kAngleEditId).text(), QStringLiteral("0.0"))
        << "the edit shows the same";
    // The face list is filled anew for the writing direction, so its first entry is a vertical
    // face too.
    EXPECT_TRUE(Combo(page, CTextPropPage::kFaceListId).itemText(0).startsWith('@'));

    // An angle typed while writing vertically is shifted in the same way: 30 - 90 = -60.
    Edit(page, CTextPropPage::kAngleEditId).setText(QStringLiteral("30"));
    page.GetText(text, font);
    EXPECT_DOUBLE_EQ(font.Rotate, -60.0);

    // Back to horizontal, the '@' goes and the 30 degrees typed before apply without the shift.
    vertical->click();
    page.GetText(text, font);
    EXPECT_EQ(font.FaceName, "ＭＳ ゴシック");
    EXPECT_DOUBLE_EQ(font.Rotate, 30.0);
}

TEST(TextDialog, FaceForTheWritingDirection)
{
    const QStringList verticalFaces = TextFaceNames::Faces(true);
    // Checked first, because the first two cases only hold if this face is in the list.
    ASSERT_TRUE(verticalFaces.contains(QStringLiteral("@HG丸ｺﾞｼｯｸM-PRO")));
    struct Case {
        std::string face;
        bool vertical;
        std::string expected;
    };
    // An '@' is added once and never doubled, a face the list lacks falls back to the vertical
    // Mincho, and horizontal writing strips the '@'.
    const Case cases[] = {
        {"HG丸ｺﾞｼｯｸM-PRO", true, "@HG丸ｺﾞｼｯｸM-PRO"}, {"@HG丸ｺﾞｼｯｸM-PRO", true, "@HG丸ｺﾞｼｯｸM-PRO"},
        {"No Such Face", true, "@ＭＳ 明朝"},        {"@ＭＳ 明朝", false, "ＭＳ 明朝"},
        {"ＭＳ 明朝", false, "ＭＳ 明朝"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextFaceNames::ForDirection(c.face, c.vertical, verticalFaces), c.expected) << c.face;
}

TEST(TextDialog, InsideTheSettingsSheetTheStoredTextsStayAndEnterClosesTheHost)
{
    TestPlotApp plot;
    plot.App().GetEnvData().StoredTexts = {"洋室"};
    CTextPropPage page;
    // In this mode the page has no text of its own to edit, so the combo box is disabled and
    // Collect must leave the stored texts alone.
    page.SetPageMode(0);
    page.LoadFromSettings(plot.App().GetEnvData(), nullptr);
    page.InitDialog();
    EXPECT_FALSE(Combo(page, CTextPropPage::kTemplateComboId).isEnabled());
    page.Collect();
    EXPECT_EQ(plot.App().GetEnvData().StoredTexts[0], "洋室");

    CDrawTextDlg dialog;
    dialog.m_nCaptionMode = IDrawTextDlg::kInputCaption;
    dialog.SetText("収納", MinchoFont());
    dialog.show();
    // The key goes to the page, not to the dialog, so this also checks that the page passes the
    // confirmation on to its host. sendEvent delivers at once, and the result can be read on the
    // next line.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog.Page(), &enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(plot.App().GetEnvData().StoredTexts[0], "収納");
}

// A size or angle out of range is refused with a message: the dialog stays
// open, the edit keeps the focus, and neither the font nor the stored texts change.
TEST(TextDialog, SizesAndAnglesOutOfRangeAreRefused)
{
    TestPlotApp plot;
    RecordedMessages recorded;
    for (const EntryCase& c : kEntryCases) {
        // Set again for each case, as an accepted one puts its own text in front.
        plot.App().GetEnvData().StoredTexts = {"洋室"};
        CDrawTextDlg dialog;
        dialog.m_nCaptionMode = IDrawTextDlg::kInputCaption;
        dialog.SetText("和室", MinchoFont());
        dialog.show();
        QLineEdit& edit = Edit(dialog.Page(), c.editId);
        edit.setText(QString::fromUtf8(c.text));
        dialog.Item<QPushButton>(IDOK)->click();

        // The text and font start out empty here, so what is checked below comes from the dialog.
        std::string text;
        CFontData font;
        dialog.GetText(text, font);
        if (c.accepted) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.text;
            // Holds from case to case because each refused one clears its boxes at the end.
            EXPECT_TRUE(recorded.messages.Boxes().empty()) << c.text;
            EXPECT_EQ(text, "和室");
            continue;
        }
        EXPECT_EQ(dialog.result(), 0) << c.text << ": still open";
        ASSERT_EQ(recorded.messages.Boxes().size(), 1u) << c.text;
        // Each edit has its own message, so the user learns which of the two values is wrong.
        EXPECT_EQ(recorded.messages.Boxes()[0].text, c.editId == CTextPropPage::kSizeEditId
                                                         ? CTextPropPage::kSizeOutOfRange
                                                         : CTextPropPage::kAngleOutOfRange)
            << c.text;
        EXPECT_EQ(dialog.focusWidget(), &edit) << c.text;
        EXPECT_DOUBLE_EQ(font.TextWidth, 200.0) << c.text << ": the font given in is kept";
        EXPECT_EQ(plot.App().GetEnvData().StoredTexts[0], "洋室") << c.text << ": the stored texts are kept";
        // Enter on the page is refused the same way.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&dialog.Page(), &enter);
        // Two boxes by now, one from the OK button and one from Enter.
        EXPECT_EQ(recorded.messages.Boxes().size(), 2u) << c.text;
        EXPECT_EQ(plot.App().GetEnvData().StoredTexts[0], "洋室") << c.text;
        // The next case counts its boxes from none.
        recorded.messages.Clear();
    }
}

// A drawing holds its texts in CP932: a typed character it lacks is refused
// with a message before it could reach the plan, where it could be neither
// measured nor saved; the text beside it that CP932 has is taken.
TEST(TextDialog, ATextTheDrawingCannotHoldIsRefused)
{
    TestPlotApp plot;
    RecordedMessages recorded;
    // One character outside CP932 is enough to refuse the whole text. The last case shows the
    // limit from the other side: the circled digit is an extension of CP932 that plain Shift_JIS
    // lacks, and it is accepted.
    const struct {
        const char* typed;
        bool accepted;
    } cases[] = {{"洋室😀", false}, {"😀", false}, {"ホール～①", true}};
    for (const auto& c : cases) {
        CDrawTextDlg dialog;
        dialog.m_nCaptionMode = IDrawTextDlg::kInputCaption;
        dialog.SetText("和室", MinchoFont());
        dialog.show();
        QComboBox& templates = Combo(dialog.Page(), CTextPropPage::kTemplateComboId);
        templates.setEditText(QString::fromUtf8(c.typed));
        dialog.Item<QPushButton>(IDOK)->click();
        std::string text;
        CFontData font;
        dialog.GetText(text, font);
        if (c.accepted) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.typed;
            EXPECT_EQ(text, c.typed);
            EXPECT_TRUE(recorded.messages.Boxes().empty()) << c.typed;
            continue;
        }
        EXPECT_EQ(dialog.result(), 0) << c.typed << ": still open";
        ASSERT_EQ(recorded.messages.Boxes().size(), 1u) << c.typed;
        EXPECT_EQ(recorded.messages.Boxes()[0].text, CTextPropPage::kNotStorable);
        // The combo box hands its focus on to its edit field.
        QWidget* focused = dialog.focusWidget();
        // Which of the two holds the focus is up to Qt, so either one counts.
        EXPECT_TRUE(focused == &templates || focused == templates.lineEdit()) << c.typed;
        EXPECT_EQ(text, "和室") << c.typed << ": the text given in is kept";
        recorded.messages.Clear();
    }
}

// Typed key by key, each size in range shows at once; a size refused leaves
// the width and height shown, and the font, at the size the entry began from,
// which is the one given in or the one an earlier entry ended with.
TEST(TextDialog, ARefusedSizeShowsTheWidthAndHeightOfTheSizeKept)
{
    // One stretch of typing in the size edit.
    struct Entry {
        const char* typed;
        bool ended; // the edit loses the focus afterwards
    };
    struct Case {
        std::vector<Entry> entries;
        const char* width;
        const char* height;
    };
    // In 99999 the sizes 9 and 99 are in range and show for a moment, then 999 brings back 200 by
    // 400. After a finished 20, a refused 999 goes back to 500 by 1000; if the 20 was not
    // finished, a refused abc goes back to the size given in. A finished 12.4 gives 310 by 620.
    const Case cases[] = {
        {{{"99999", true}}, "200", "400"},
        {{{"99999", true}, {"0", true}}, "200", "400"},
        {{{"99999", false}, {"0", false}}, "200", "400"},
        {{{"100", true}}, "2500", "5000"},
        {{{"101", true}}, "200", "400"},
        {{{"20", true}, {"999", true}}, "500", "1000"},
        {{{"20", false}, {"abc", true}}, "200", "400"},
        {{{"12.4", true}, {"-1", true}}, "310", "620"},
    };
    TestPlotApp plot;
    RecordedMessages recorded;
    for (const Case& c : cases) {
        CTextPropPage page;
        page.SetText("和室", MinchoFont());
        page.InitDialog();
        QLineEdit& size = Edit(page, CTextPropPage::kSizeEditId);
        std::string trace;
        for (const Entry& entry : c.entries) {
            // Names the case in a failure; the bar marks an entry that was ended.
            trace += std::string(entry.typed) + (entry.ended ? "| " : " ");
            size.clear();
            const QString typed = QString::fromUtf8(entry.typed);
            // Sets the text once for each key typed, so the page sees the same partial sizes as
            // with a user: 1, 10 and 101 for 101.
            for (qsizetype length = 1; length <= typed.size(); ++length)
                size.setText(typed.left(length));
            // setText changes the text but does not emit editingFinished, so leaving the edit has
            // to be signalled by hand.
            if (entry.ended)
                emit size.editingFinished();
        }
        SCOPED_TRACE(trace);
        EXPECT_EQ(Edit(page, CTextPropPage::kWidthEditId).text().toStdString(), c.width);
        EXPECT_EQ(Edit(page, CTextPropPage::kHeightEditId).text().toStdString(), c.height);
        std::string text;
        CFontData font;
        page.GetText(text, font);
        // Printed without decimals, so the font can be compared with the same strings as the
        // edits: what is shown and what is kept must agree.
        EXPECT_EQ(QString::asprintf("%.0f", font.TextWidth).toStdString(), c.width);
        EXPECT_EQ(QString::asprintf("%.0f", font.TextHeight).toStdString(), c.height);
    }
}
