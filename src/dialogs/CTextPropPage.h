#pragma once

#include "CActDialog.h"
#include "CFontData.h"
#include "ISettingsPage.h"

#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <string>

class CColorButton;
class CColorSample;
class CEnvData;
class QCheckBox;
class QComboBox;
class QLineEdit;

// The page that edits a text and its font: the text with the recently used
// texts, the face, the size, vertical writing, bold, italic, the canvas-colour
// box, white letters, the text colour and the angle. The text dialog shows it;
// the initial-settings sheet embeds it. As a settings page its recall and
// register exchange the font with "DrawTextInfo".
class CTextPropPage : public CActDialog, public ISettingsPage {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 360;
    static constexpr int kEmbeddedTemplateId = 819;
    static constexpr int kTemplateComboId = 1886;
    static constexpr int kFaceListId = 1490;
    static constexpr int kSizeEditId = 1527;
    static constexpr int kWidthEditId = 1315;
    static constexpr int kHeightEditId = 1316;
    static constexpr int kVerticalId = 1814;
    static constexpr int kBoldId = 1491;
    static constexpr int kItalicId = 1492;
    static constexpr int kSampleId = 1318;
    static constexpr int kCanvasBoxId = 1319;
    static constexpr int kWhiteLettersId = 1320;
    static constexpr int kTextColorId = 1322;
    static constexpr int kFrameColorId = 1901;
    static constexpr int kAngleEditId = 1703;
    static constexpr int kTemplateCount = 12;
    // The sizes the page takes: points in the size edit (one point is 25 mm of
    // character width), degrees in the angle edit.
    static constexpr double kSmallestPoints = 1.0;
    static constexpr double kLargestPoints = 100.0;
    static constexpr double kLargestAngle = 360.0;
    static constexpr const char* kSizeOutOfRange = "文字サイズは1～100の範囲で指定してください。";
    static constexpr const char* kAngleOutOfRange = "文字角度は-360～360の範囲で指定してください。";
    static constexpr const char* kNotStorable = "図面に保存できない文字が含まれています。";

    // The points typed into a size edit, when they are a size a font takes.
    static std::optional<double> PointsEntry(const QString& text);
    // Says why the entry in the edit is refused and hands the edit the focus
    // with its text selected, so that the next keys replace it.
    static void RefuseEntry(QLineEdit* edit, const char* message);

    using Templates = std::array<std::string, kTemplateCount>;
    // Picks a colour starting from the given one; false when cancelled.
    using ColorPicker = std::function<bool(COLORREF&)>;

    CTextPropPage(QWidget* parent = nullptr);

    // Creates the page as a child of the host.
    virtual void CreatePage(QWidget* parent);
    // Inside the initial-settings sheet.
    virtual void CreateEmbedded(QWidget* parent);
    void SetViewTransform(CViewTransform* transform) override;

    void SetText(const std::string& text, const CFontData& font);
    void GetText(std::string& text, CFontData& font) const;
    void SetTemplates(const Templates& templates) { m_templates = templates; }
    const Templates& GetTemplates() const { return m_templates; }
    void SetFlags(int flag1, int flag2);
    void GetFlags(int& flag1, int& flag2) const;
    void SetVertical(int vertical) { m_nVertical = vertical; }
    int GetVertical() const { return m_nVertical; }
    // 0 inside the initial-settings sheet; inside the text dialog its caption mode.
    void SetPageMode(int mode) { m_nPageMode = mode; }
    bool IsEmbedded() const { return m_bEmbedded; }
    void SetColorPicker(ColorPicker picker) { m_picker = std::move(picker); }

    // Takes the font and vertical writing of a settings holder and shows them.
    void TakeSettingsFont(const CEnvData& settings);
    // A settings holder's font and vertical writing, an empty text, empty templates, both flags 0.
    void LoadFromSettings(const CEnvData& settings, CViewTransform* transform);
    // Stores the typed text first among the templates, the list's other
    // entries after it, and hands the templates to the current settings.
    void Collect();
    // Shows the values again: face for the direction, face list, sizes, angle, boxes, colours, sample.
    void Refresh();
    QWidget& EmbedIn(QWidget* host) override;
    // Whether the size and the angle edits hold numbers the page takes; when
    // one does not, a message says so and that edit gets the focus back.
    bool CheckPage() override;
    void LoadPage(const CEnvData& settings) override;
    void StorePage(CEnvData& settings) override;
    void RecallDefaults(IEnvHost& app, CEnvData& settings) override;
    void RegisterDefaults(IEnvHost& app, CEnvData& settings) override;

protected:
    void OnInitDialog() override;
    // Enter collects and presses the host's OK; Esc presses its Cancel. A page never closes itself.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls();
    void connectControls();
    void fillFaceList();
    void fillTemplates();
    void writeNumbers();
    void writeChecks();
    void onSizeEdited();
    void onFaceChosen(const QString& face);
    void onVerticalClicked();
    void onAngleEdited();
    // The angle typed, when it is one the page takes.
    std::optional<double> angleEntry() const;
    void pickTextColor();

    struct FontSize {
        double width;
        double height;
    };

    std::string m_strText;
    CFontData m_font;
    // The font's size when the entry in the size edit began; none between entries.
    std::optional<FontSize> m_sizeBeforeEntry;
    int m_nVertical = 0;
    int m_nFlag1 = 0;
    int m_nFlag2 = 0;
    Templates m_templates;
    int m_nPageMode = 0;
    bool m_bEmbedded = false;
    CViewTransform* m_pTransform = nullptr;
    ColorPicker m_picker;

    QComboBox* m_pTemplateCombo = nullptr;
    QComboBox* m_pFaceList = nullptr;
    QLineEdit* m_pSizeEdit = nullptr;
    QLineEdit* m_pWidthEdit = nullptr;
    QLineEdit* m_pHeightEdit = nullptr;
    QCheckBox* m_pVertical = nullptr;
    QCheckBox* m_pBold = nullptr;
    QCheckBox* m_pItalic = nullptr;
    QCheckBox* m_pCanvasBox = nullptr;
    QCheckBox* m_pWhiteLetters = nullptr;
    CColorButton* m_pTextColor = nullptr;
    CColorButton* m_pFrameColor = nullptr;
    QLineEdit* m_pAngleEdit = nullptr;
    CColorSample* m_pSample = nullptr;
};
