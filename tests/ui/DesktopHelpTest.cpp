/*
 * These tests check the help menu of a main frame before and after the manual is offered, and how
 * a program name is taken from the text of a desktop entry. The menu is flattened to a list of
 * strings so that order and separators are compared together.
 */
#include "CMainFrame.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "DesktopViewer.h"
#include "FrameResources.h"
#include "TempDir.h"

#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace {

QStringList helpMenuTexts(const CMainFrame& frame)
{
    QStringList texts;
    // Help has to be the last menu of the bar for this to find it.
    const QAction* help = frame.menuBar()->actions().back();
    for (const QAction* action : help->menu()->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

} // namespace

TEST(DesktopHelpTest, TheManualItemComesBeforeTheAboutBoxOnlyOnceOffered)
{
    TempDir temp;
    CRegistryStore store(temp.file("registry.txt"));
    CPlotApp app({temp.path().string() + "/", temp.path().string() + "/"}, &store);
    CMainFrame frame(app);
    EXPECT_EQ(helpMenuTexts(frame), QStringList{"ﾊﾞｰｼﾞｮﾝ情報(&A)..."});
    // The frame already exists here, so the offer has to change a menu that is already built.
    frame.OfferManual();
    EXPECT_EQ(helpMenuTexts(frame), (QStringList{"ｵﾝﾗｲﾝﾏﾆｭｱﾙ", "-", "ﾊﾞｰｼﾞｮﾝ情報(&A)..."}));
    ASSERT_NE(frame.FindAction(FrameResources::Id::Manual), nullptr);
    FrameResources::OfferManual(false);
}

TEST(DesktopHelpTest, TheViewerIsTheProgramOfTheDesktopEntry)
{
    // An empty program stands for no usable Exec: a missing key, an unclosed quote, a bare %f or a
    // control character. The \x01 literal is split because the e of "er" would otherwise be read
    // as another hex digit.
    const struct {
        const char* entry;
        const char* program;
    } cases[] = {
        {"[Desktop Entry]\nName=Viewer\nExec=evince %U\n", "evince"},
        {"[Desktop Entry]\nExec=\"/opt/My Viewer/view\" --page 1 %f\n", "/opt/My Viewer/view"},
        {"[Desktop Action New]\nExec=other\n[Desktop Entry]\nName=x\n", ""},
        {"", ""},
        {"[Desktop Entry]\nExec=\"/opt/a \\\"b\\\"/view\" %f\n", "/opt/a \"b\"/view"},
        {"[Desktop Entry]\nExec=\"/opt/unclosed %f\n", ""},
        {"[Desktop Entry]\nExec=%f\n", ""},
        {"[Desktop Entry]\nExec=view\x01"
         "er %f\n",
         ""},
        {"[Desktop Entry]\nExec=\"view\ter\"\n", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopViewer::ExecProgram(c.entry), c.program) << c.entry;
}
