/*
 * Checks message boxes without a screen: a recording service is installed, gives the scripted
 * answer first and otherwise the button that the style marks as default.
 */
#include "MessageBox.h"
#include "CHeadlessMessages.h"

#include <gtest/gtest.h>

TEST(MessageBox, HeadlessServiceRecordsAndAnswersFromItsScript)
{
    CHeadlessMessages messages;
    CMessageService::Install(&messages);
    // One answer is scripted for two boxes, so the second falls back to its default, IDOK.
    messages.ScriptAnswer(IDNO);
    EXPECT_EQ(KvMessageBox("保存しますか？", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(KvMessageBox("JPEG Fatal Error", MB_OK | MB_ICONSTOP, "JPEG"), IDOK);
    // The service is a local object and must be uninstalled before it goes out of scope.
    CMessageService::Install(nullptr);

    ASSERT_EQ(messages.Boxes().size(), 2u);
    EXPECT_EQ(messages.Boxes()[0].text, "保存しますか？");
    EXPECT_EQ(messages.Boxes()[0].caption, "Kalvento3");
    EXPECT_EQ(messages.Boxes()[1].caption, "JPEG");
}

TEST(MessageBox, UnscriptedBoxesTakeTheirDefaultButton)
{
    struct Case {
        unsigned style;
        int answer;
    };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultAnswer(c.style), c.answer) << std::hex << c.style;
}
