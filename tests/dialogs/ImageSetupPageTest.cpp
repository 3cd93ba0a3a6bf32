#include "CImageSetupPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

namespace {

ImageSettings storedSettings()
{
    ImageSettings settings;
    settings.dpi = 72;
    settings.pixels = 350;
    settings.format = "jpg";
    settings.folder = "/tmp/images/";
    settings.jpegQuality = 93;
    return settings;
}

} // namespace

TEST(ImageSetupPageTest, QualityGoesThroughTheSliderInStepsOfFive)
{
    CImageSetupPage page;
    page.LoadSettings(storedSettings());
    page.InitDialog();
    EXPECT_EQ(page.Item<QSlider>(CImageSetupPage::kQualitySlider)->value(), 18);
    EXPECT_EQ(page.Item<QComboBox>(CImageSetupPage::kFormatList)->currentText(), "JPG");
    EXPECT_EQ(page.Item<QLineEdit>(CImageSetupPage::kMillimetresEdit)->text(), "123.47");
    EXPECT_EQ(page.Item<QLineEdit>(CImageSetupPage::kPixelsEdit)->text(), "350");
    page.accept();
    EXPECT_EQ(page.Settings().pixels, 350);
    EXPECT_EQ(page.result(), QDialog::Accepted);
    EXPECT_EQ(page.Settings().jpegQuality, 90);
}

TEST(ImageSetupPageTest, OtherFormatsSelectBmpAndDisableTheQuality)
{
    ImageSettings settings = storedSettings();
    settings.format = "PNG";
    CImageSetupPage page;
    page.LoadSettings(settings);
    page.InitDialog();
    EXPECT_EQ(page.Item<QComboBox>(CImageSetupPage::kFormatList)->currentText(), "BMP");
    EXPECT_FALSE(page.Item<QSlider>(CImageSetupPage::kQualitySlider)->isEnabled());
    page.Item<QComboBox>(CImageSetupPage::kFormatList)->setCurrentIndex(1);
    EXPECT_TRUE(page.Item<QSlider>(CImageSetupPage::kQualitySlider)->isEnabled());
    EXPECT_EQ(page.Settings().format, "JPG");
}

TEST(ImageSetupPageTest, NoMillimetresWithoutAResolution)
{
    CImageSetupPage page;
    page.LoadSettings(storedSettings());
    page.InitDialog();
    auto* dpi = page.Item<QLineEdit>(CImageSetupPage::kDpiEdit);
    for (const char* text : {"0", "-5", "abc"}) {
        dpi->setText(text);
        EXPECT_EQ(page.Item<QLineEdit>(CImageSetupPage::kMillimetresEdit)->text(), "") << text;
    }
    dpi->setText("300dpi");
    page.Item<QLineEdit>(CImageSetupPage::kPixelsEdit)->setText("600");
    EXPECT_EQ(page.Item<QLineEdit>(CImageSetupPage::kMillimetresEdit)->text(), "50.80");
    EXPECT_EQ(page.Settings().dpi, 300);
}

TEST(ImageSetupPageTest, ExportModeFixesFormatAndFolderAndHidesTheRegistryButtons)
{
    ImageSettings settings = storedSettings();
    settings.folder.clear();
    CImageSetupPage page;
    page.LoadSettings(settings);
    page.SetProgramFolder("/opt/kalvento3/");
    page.SetExportMode(true);
    page.InitDialog();
    EXPECT_FALSE(page.Item<QComboBox>(CImageSetupPage::kFormatList)->isEnabled());
    EXPECT_FALSE(page.Item<QPushButton>(CImageSetupPage::kBrowseButton)->isEnabled());
    EXPECT_TRUE(page.Item<QPushButton>(CImageSetupPage::kRecallButton)->isHidden());
    EXPECT_TRUE(page.Item<QPushButton>(CImageSetupPage::kRegisterButton)->isHidden());
    EXPECT_EQ(page.Item<QLabel>(CImageSetupPage::kFolderText)->text(), "/opt/kalvento3/");
    page.accept();
    EXPECT_EQ(page.Settings().folder, "/opt/kalvento3/") << "the program folder is stored";
}
