#pragma once

#include "CFontData.h"

#include <QWidget>

class CColorSample;
class CViewTransform;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The "文字" page of the stair settings: the font of a stair's texts (face,
// style and size chosen in the font choice dialog), its colour, the
// canvas-colour box, white letters and the angle, with a sample. Its own
// "初期値呼出(&G)" and "初期値登録(&S)" exchange the font with the registered
// font of drawn texts ("DrawTextInfo").
class CStairTextPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 594;
    static constexpr int kFaceEditId = 1313;
    static constexpr int kStyleEditId = 1314;
    static constexpr int kWidthEditId = 1315;
    static constexpr int kHeightEditId = 1316;
    static constexpr int kFontButtonId = 1317;
    static constexpr int kSampleId = 1318;
    static constexpr int kCanvasBoxId = 1319;
    static constexpr int kWhiteLettersId = 1320;
    static constexpr int kTextColorId = 1322;
    static constexpr int kAngleEditId = 1703;

    explicit CStairTextPage(QWidget* parent = nullptr);

    // Creates the page as a child of the host.
    void CreatePage(QWidget* parent);
    // Not owned; the sample draws at the view's zoom.
    void SetViewTransform(CViewTransform* transform);
    void SetFont(const CFontData& font) { m_font = font; }
    const CFontData& GetFont() const { return m_font; }
    // Shows the font again.
    void Refresh();

    // "フォント変更(&F)": the face, style and size from the font choice dialog.
    void ChooseFont();
    // "文字(&T)": the text colour from the colour dialog.
    void ChooseTextColor();

    // The registered text font into the page; the page's font into the registry.
    void RecallDefaults();
    void RegisterDefaults();

private:
    void buildControls();
    void connectControls();
    void onAngleEdited(const QString& text);

    CFontData m_font;
    QLineEdit* m_pFaceEdit;
    QLineEdit* m_pStyleEdit;
    QLineEdit* m_pWidthEdit;
    QLineEdit* m_pHeightEdit;
    QPushButton* m_pFontButton;
    CColorSample* m_pSample;
    QCheckBox* m_pCanvasBox;
    QCheckBox* m_pWhiteLetters;
    QPushButton* m_pColorButton;
    QLineEdit* m_pAngleEdit;
    QPushButton* m_pRecallButton;
    QPushButton* m_pRegisterButton;
};
