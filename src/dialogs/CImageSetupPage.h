#pragma once

#include "CActDialog.h"
#include "ISettingsPage.h"
#include "ImageSettings.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The image-save settings: format, resolution, size, folder, antialiasing,
// square shape, monochrome, grid lines, compass and JPEG quality. In export
// mode it is shown before an image export, whose values it changes for that
// export only; there the format and folder are fixed and the registry
// buttons are hidden. As a page of a host (the initial-settings sheet's
// "画像" tab) it has no caption and no buttons of its own: Enter and Esc
// press the host's OK and Cancel, and the host reads the values. Its register
// writes the values to "ImgSet", whence its recall and the next start read them.
class CImageSetupPage : public CActDialog, public ISettingsPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 665;
    static constexpr int kEmbeddedTemplateId = 820;
    enum ControlId {
        kFolderText = 1895,
        kBrowseButton = 1893,
        kFormatList = 1896,
        kDpiEdit = 1493,
        kPixelsEdit = 1897,
        kMillimetresEdit = 1898,
        kAntialiasCheck = 1894,
        kSquareCheck = 1933,
        kMonochromeCheck = 1216,
        kGridCheck = 1218,
        kCompassCheck = 1219,
        kQualitySlider = 1790,
        kRecallButton = 1653,
        kRegisterButton = 1856,
    };
    static constexpr const char* kNoFolderMessage = "保存先フォルダが設定されていません。";
    // Beyond these an export has nothing to draw or more pixels than it can hold.
    static constexpr int kMinimumPixels = 10;
    static constexpr int kMaximumPixels = 5000;
    static constexpr int kMinimumDpi = 1;
    static constexpr int kMaximumDpi = 1200;
    static constexpr const char* kPixelsRangeMessage =
        "保存サイズは 10～5000 pixel の範囲で指定してください。";
    static constexpr const char* kDpiRangeMessage = "解像度は 1～1200 dpi の範囲で指定してください。";

    explicit CImageSetupPage(QWidget* parent = nullptr);

    // Creates the page as a child of the host from the embedded template.
    void CreatePage(int templateId, QWidget* parent);
    bool IsEmbedded() const { return m_embedded; }

    void LoadSettings(const ImageSettings& settings) { m_settings = settings; }
    // Puts the values into the controls again (after the host loaded others).
    void ShowSettings();
    const ImageSettings& Settings() const { return m_settings; }
    void SetExportMode(bool on) { m_exportMode = on; }
    // Reads the check boxes and the slider into the values.
    void SaveControls();
    // The folder when the settings name none.
    void SetProgramFolder(const std::string& folder) { m_programFolder = folder; }

    // The millimetre text for the pixels at the resolution; empty while the
    // resolution gives none.
    static QString MillimetresText(int pixels, int dpi);
    // OK: reads the controls into the values; inside a host it presses the host's OK.
    void accept() override;
    void reject() override;

    QWidget& EmbedIn(QWidget* host) override;
    void LoadPage(const CEnvData& settings) override;
    // The size and the resolution must lie within their ranges.
    bool CheckPage() override;
    void StorePage(CEnvData& settings) override;
    void RecallDefaults(IEnvHost& app, CEnvData& settings) override;
    void RegisterDefaults(IEnvHost& app, CEnvData& settings) override;

protected:
    void OnInitDialog() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void updateMillimetres();
    void onFormatChanged(int index);
    void browseFolder();
    void enableQuality(bool on);
    // Presses the host's button with that id; false when the page has no host.
    bool pressHostButton(int buttonId);

    ImageSettings m_settings;
    bool m_exportMode = false;
    bool m_embedded = false;
    std::string m_programFolder;
    QLabel* m_pFolder;
    QPushButton* m_pBrowse;
    QComboBox* m_pFormat;
    QLineEdit* m_pDpi;
    QLineEdit* m_pPixels;
    QLineEdit* m_pMillimetres;
    QCheckBox* m_pAntialias;
    QCheckBox* m_pSquare;
    QCheckBox* m_pMonochrome;
    QCheckBox* m_pGrid;
    QCheckBox* m_pCompass;
    QSlider* m_pQuality;
    QWidget* m_pQualityGroup;
    QPushButton* m_pRecall;
    QPushButton* m_pRegister;
    QWidget* m_pButtonRow;
};
