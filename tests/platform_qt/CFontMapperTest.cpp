/*
 * Checks how a LOGFONT record becomes a CDeviceFont: the face name picks the family and the
 * vertical flag, while height, width, weight and slant set the Qt font and its stretch. Families
 * are read back through QFontInfo, which reports the font Qt actually matched, so the IPA fonts
 * must be installed.
 */
#include "CFontMapper.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

TEST(CFontMapper, MapsTheWindowsFacesToInstalledJapaneseFonts)
{
    struct Case {
        const char* face;
        const char* family;
        // Set for a face name with a leading @, which still maps to the same family as the name
        // without it.
        bool vertical;
    };
    const Case cases[] = {
        {"ＭＳ ゴシック", "IPAGothic", false},
        {"ＭＳ Ｐゴシック", "IPAPGothic", false},
        {"ＭＳ 明朝", "IPAMincho", false},
        {"HG丸ｺﾞｼｯｸM-PRO", "IPAPGothic", false},
        {"@ＭＳ ゴシック", "IPAGothic", true},
        {"@ＭＳ 明朝", "IPAMincho", true},
        {"", "IPAGothic", false},
        {"No Such Face", "IPAGothic", false},
    };
    for (const Case& c : cases) {
        LOGFONT record;
        record.lfHeight = 20;
        record.lfFaceName = c.face;
        CDeviceFont font = CFontMapper::ToDeviceFont(record);
        EXPECT_EQ(QFontInfo(font.font).family().toStdString(), c.family) << c.face;
        EXPECT_EQ(font.vertical, c.vertical) << c.face;
    }
}

TEST(CFontMapper, RegistersTheTableWithQt)
{
    CFontMapper::InstallSubstitutions();
    EXPECT_EQ(
        QFont::substitute(QString::fromUtf8("ＭＳ Ｐゴシック")).compare("IPAPGothic", Qt::CaseInsensitive),
        0);
    // This font is built by name alone, without ToDeviceFont, so only the installed substitution
    // can lead it to IPAMincho.
    EXPECT_EQ(QFontInfo(QFont(QString::fromUtf8("ＭＳ 明朝"))).family(), "IPAMincho");
}

TEST(CFontMapper, SizesByCellHeightAndStretchesToTheWidth)
{
    LOGFONT record;
    record.lfFaceName = "ＭＳ ゴシック";
    record.lfHeight = 40;
    CDeviceFont cell = CFontMapper::ToDeviceFont(record);
    QFontMetricsF metrics(cell.font);
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 40.0, 1.0);
    EXPECT_DOUBLE_EQ(cell.stretch, 1.0);

    record.lfHeight = -40; // character height
    EXPECT_EQ(CFontMapper::ToDeviceFont(record).font.pixelSize(), 40);

    // The height stays -40 from above. The stretch multiplies the font's own advance: an advance
    // of 20 would need 0.5 to give 10.
    record.lfWidth = 10; // half-width characters 10 pixels wide
    CDeviceFont narrow = CFontMapper::ToDeviceFont(record);
    EXPECT_NEAR(QFontMetricsF(narrow.font).horizontalAdvance("a") * narrow.stretch, 10.0, 0.5);

    record.lfWeight = 700;
    record.lfItalic = 1;
    CDeviceFont bold = CFontMapper::ToDeviceFont(record);
    EXPECT_EQ(bold.font.weight(), QFont::Bold);
    EXPECT_TRUE(bold.font.italic());
}
