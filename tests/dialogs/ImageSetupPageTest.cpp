/*
 * Checks the image page both as a dialog of its own and as a tab inside a host dialog. Settings go
 * in through LoadSettings, InitDialog puts them into the controls, and accept or SaveControls
 * brings them back for Settings to return. The tests follow the values that change on the way,
 * such as the quality and the size in millimetres, and the controls that depend on the format or
 * on the mode.
 */
#include "CImageSetupPage.h"
#include "MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

ImageSettings storedSettings()
{
    ImageSettings settings;
    settings.dpi = 72;
    settings.pixels = 350;
    settings.format = "jpg";
    settings.folder = "/tmp/images/";
    // 93 is deliberately no multiple of five, so that the rounding by the slider shows.
    settings.jpegQuality = 93;
    return settings;
}

} // namespace

TEST(ImageSetupPageTest, QualityGoesThroughTheSliderInStepsOfFive)
{
    CImageSetupPage page;
    page.LoadSettings(storedSettings());
    page.InitDialog();
    // The slider counts steps of five: 93 / 5 gives 18 with the rest dropped, and 18 * 5 = 90 is
    // what accept stores, even though nobody moved the slider.
    EXPECT_EQ(page.Item<QSlider>(CImageSetupPage::kQualitySlider)->value(), 18);
    EXPECT_EQ(page.Item<QComboBox>(CImageSetupPage::kFormatList)->currentText(), "JPG");
    // 350 pixels at 72 dpi are 350 / 72 * 25.4 = 123.47 mm.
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
    // A format the list does not offer falls back to BMP, for which the quality has no meaning.
    settings.format = "PNG";
    CImageSetupPage page;
    page.LoadSettings(settings);
    page.InitDialog();
    EXPECT_EQ(page.Item<QComboBox>(CImageSetupPage::kFormatList)->currentText(), "BMP");
    EXPECT_FALSE(page.Item<QSlider>(CImageSetupPage::kQualitySlider)->isEnabled());
    // Index 1 is JPG. The choice reaches Settings at once, without accept.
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
    // Zero, a negative number and a text without a number all leave no resolution to divide by, so
    // the field is emptied.
    for (const char* text : {"0", "-5", "abc"}) {
        dpi->setText(text);
        EXPECT_EQ(page.Item<QLineEdit>(CImageSetupPage::kMillimetresEdit)->text(), "") << text;
    }
    // The leading number counts and the rest is ignored, so this is 300 dpi, and 600 / 300 * 25.4
    // gives 50.80 mm.
    dpi->setText("300dpi");
    page.Item<QLineEdit>(CImageSetupPage::kPixelsEdit)->setText("600");
    EXPECT_EQ(page.Item<QLineEdit>(CImageSetupPage::kMillimetresEdit)->text(), "50.80");
    EXPECT_EQ(page.Settings().dpi, 300);
}

TEST(ImageSetupPageTest, ExportModeFixesFormatAndFolderAndHidesTheRegistryButtons)
{
    ImageSettings settings = storedSettings();
    // With an empty folder the page falls back to the program folder, which has to be given before
    // InitDialog along with the mode.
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

TEST(ImageSetupPageTest, AsATabOfAHostItHasNoButtonsAndEnterAndEscapeAreTheHosts)
{
    QDialog host;
    // The tab widget, the button and the page are allocated with new because the host owns them
    // through Qt's parent chain and deletes them.
    auto* tabs = new QTabWidget(&host);
    auto* ok = new QPushButton(QStringLiteral("OK"), &host);
    // The id marks this button as the host's OK, which the page presses when it gets Enter.
    CActDialog::SetControlId(ok, IDOK);
    auto* layout = new QVBoxLayout(&host);
    layout->addWidget(tabs);
    layout->addWidget(ok);
    int okPressed = 0;
    QObject::connect(ok, &QPushButton::clicked, [&okPressed] { ++okPressed; });
    auto* page = new CImageSetupPage;
    // The embedded template is what leaves the page without OK and Cancel; it has to be chosen
    // before InitDialog.
    page->CreatePage(CImageSetupPage::kEmbeddedTemplateId, tabs);
    tabs->addTab(page, QStringLiteral("画像"));
    page->LoadSettings(storedSettings());
    page->InitDialog();
    host.show();

    EXPECT_TRUE(page->IsEmbedded());
    EXPECT_EQ(page->GetDlgItem(IDOK), nullptr);
    EXPECT_EQ(page->GetDlgItem(IDCANCEL), nullptr);
    EXPECT_TRUE(page->Item<QPushButton>(CImageSetupPage::kRecallButton)->isHidden());
    EXPECT_TRUE(page->Item<QComboBox>(CImageSetupPage::kFormatList)->isEnabled()) << "not the export";
    EXPECT_TRUE(page->Item<QPushButton>(CImageSetupPage::kBrowseButton)->isEnabled());

    auto* pixels = page->Item<QLineEdit>(CImageSetupPage::kPixelsEdit);
    pixels->setText("640");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent delivers at once, so the click can be counted on the next line. The line edit does
    // not keep Return to itself, and the key passes up to the page.
    QApplication::sendEvent(pixels, &enter);
    EXPECT_EQ(okPressed, 1) << "Enter presses the host's OK";
    EXPECT_TRUE(page->isVisible()) << "the page does not close itself";
    // An embedded page is not closed by an accept of its own, so the host has to fetch the values
    // with SaveControls. The quality is rounded here too, from 93 to 90.
    page->SaveControls();
    EXPECT_EQ(page->Settings().pixels, 640);
    EXPECT_EQ(page->Settings().jpegQuality, 90);

    // After the host loaded other settings the page shows them.
    ImageSettings loaded = storedSettings();
    loaded.format = "BMP";
    loaded.pixels = 1200;
    loaded.monochrome = 1;
    page->LoadSettings(loaded);
    // The controls exist already, so after LoadSettings it takes ShowSettings to bring the new
    // values into them.
    page->ShowSettings();
    EXPECT_EQ(pixels->text(), "1200");
    EXPECT_EQ(page->Item<QComboBox>(CImageSetupPage::kFormatList)->currentText(), "BMP");
    EXPECT_FALSE(page->Item<QSlider>(CImageSetupPage::kQualitySlider)->isEnabled());
    EXPECT_TRUE(page->Item<QCheckBox>(CImageSetupPage::kMonochromeCheck)->isChecked());

    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(pixels, &escape);
    EXPECT_EQ(host.result(), QDialog::Rejected);
    EXPECT_FALSE(host.isVisible()) << "Esc closes the host, which has no Cancel button of its own";
}
