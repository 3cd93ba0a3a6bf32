/*
 * Renders the owner-drawn parts of two dialogs with grab, which paints into a pixmap. A result
 * that is not null shows that painting ran to its end, not that the picture is right; only the
 * compass preview is also searched for a colour.
 */
#include "CCompassDlg.h"
#include "CCompassPreview.h"
#include "CDrawTextDlg.h"
#include "CTextPropPage.h"
#include "CViewTransform.h"
#include "ColorRefConversion.h"
#include "DialogTestSupport.h"

#include <QCheckBox>
#include <QImage>

#include <gtest/gtest.h>

// The owner-drawn controls paint every design and style without fault.
TEST(DialogPaint, CompassPreviewDrawsEveryDesignInItsColours)
{
    CCompassDlg dialog;
    dialog.SetLineColor(0x0000FF);
    dialog.SetFillColor(0x00FF00);
    dialog.show();
    auto* preview = dialog.Item<CCompassPreview>(CCompassDlg::kPreviewId);
    preview->resize(96, 96);
    for (int design = 0; design < 7; ++design) {
        preview->SetDesign(design);
        const QImage image = preview->grab().toImage();
        ASSERT_FALSE(image.isNull());
        // Every design draws its ring in the line colour at the top of the box.
        bool lineColourFound = false;
        // One pixel of exactly the line colour in the top four rows is enough, and the search
        // stops there. Blended edge pixels do not count.
        for (int x = 0; x < image.width() && !lineColourFound; ++x)
            for (int y = 0; y < 4 && !lineColourFound; ++y)
                lineColourFound = FromQColor(image.pixelColor(x, y)) == 0x0000FF;
        EXPECT_TRUE(lineColourFound) << design;
    }
    EXPECT_FALSE(dialog.grab().isNull());
}

TEST(DialogPaint, TextSampleDrawsBoxedOutlinedAndVerticalFonts)
{
    TestPlotApp plot;
    // The dialog is given this object's address, so it is declared first and outlives the dialog.
    CViewTransform view;
    CDrawTextDlg dialog;
    CFontData font;
    font.FaceName = "HG丸ｺﾞｼｯｸM-PRO";
    font.TextWidth = 200;
    font.TextHeight = 400;
    font.TextColor = 0x0000FF;
    dialog.SetText("玄関", font);
    dialog.SetViewTransform(&view);
    dialog.show();
    EXPECT_FALSE(dialog.grab().isNull());
    CTextPropPage& page = dialog.Page();
    // The boxes are not clicked back, so each grab keeps the changes of the clicks before it.
    for (int id : {CTextPropPage::kCanvasBoxId, CTextPropPage::kWhiteLettersId, CTextPropPage::kVerticalId}) {
        page.Item<QCheckBox>(id)->click();
        EXPECT_FALSE(dialog.grab().isNull()) << id;
    }
}
