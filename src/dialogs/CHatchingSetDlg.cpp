/*
 * Turns a flooring pattern into controls and back: the constructor builds and wires the controls
 * and calls showPattern, and accept writes their state into the dialog's own copy. In between,
 * clicks on the shape, line type and range choices lead to enableControls, which greys what those
 * choices make irrelevant and ends in checkPitches, which decides whether OK can be pressed.
 * Typing in a pitch field goes straight to checkPitches. Until accept runs, the stored pattern
 * keeps its old values and the edits live in the controls alone.
 */
#include "CHatchingSetDlg.h"

#include "CColorButton.h"
#include "CRadioGroupBox.h"
#include "DialogControls.h"
#include "FlooringColumns.h"
#include "MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

namespace {

constexpr double kSmallestPitch = 100.0;

} // namespace

using namespace DialogControls;

CHatchingSetDlg::CHatchingSetDlg(const CHatchPattern& pattern, QWidget* parent)
    : CActDialog(kTemplateId, parent), m_pattern(pattern),
      m_pShown(WithId(new QCheckBox(QStringLiteral("新しい部屋にフローリングを付ける")), kShown)),
      m_pPitchY(WithId(new QLineEdit, kPitchY)), m_pPitchX(WithId(new QLineEdit, kPitchX)),
      m_pDirection(new CRadioGroupBox(QStringLiteral("方向"),
                                      {QStringLiteral("&1.水平"), QStringLiteral("&2.垂直")}, kHorizontal)),
      m_pSquare(WithId(new QCheckBox(QStringLiteral("方形")), kSquare)),
      m_pTiling(WithId(new QCheckBox(QStringLiteral("ﾀｲﾘﾝｸﾞ")), kTiling)),
      m_pLineType(new CRadioGroupBox(QStringLiteral("線種"),
                                     {QStringLiteral("実線"), QStringLiteral("破線"), QStringLiteral("点線"),
                                      QStringLiteral("一点鎖線"), QStringLiteral("二点鎖線")},
                                     kLineTypeFirst)),
      m_pLineWidth(new CRadioGroupBox(QStringLiteral("線幅"),
                                      {QStringLiteral("極細"), QStringLiteral("細"), QStringLiteral("中"),
                                       QStringLiteral("太"), QStringLiteral("極太")},
                                      kLineWidthFirst)),
      m_pLineColor(WithId(new CColorButton, kLineColor)),
      m_pRange(new CRadioGroupBox(
          QStringLiteral("フローリング範囲"),
          {QStringLiteral("全体"), QStringLiteral("左上・右下"), QStringLiteral("左下・右上")}, kWhole)),
      m_pPlacement(WithId(new QComboBox, kPlacement)),
      m_pBoundary(WithId(new QCheckBox(QStringLiteral("境界線あり")), kBoundary))
{
    setWindowTitle(QStringLiteral("ﾌﾛｰﾘﾝｸﾞ設定"));
    m_pPlacement->addItems({QStringLiteral("1/2"), QStringLiteral("1/3"), QStringLiteral("1/4")});
    m_pLineColor->setMinimumSize(48, 24);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_pShown, 0, 0, 1, 4);
    layout->addLayout(FlooringColumns::Pitches(m_pPitchY, m_pPitchX, m_pSquare, m_pTiling, m_pLineColor), 1,
                      0);
    layout->addWidget(m_pDirection, 1, 1, Qt::AlignTop);
    layout->addWidget(m_pLineType, 1, 2);
    layout->addWidget(m_pLineWidth, 1, 3);
    layout->addLayout(FlooringColumns::Range(m_pRange, m_pPlacement, m_pBoundary), 1, 4);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")), 2, 0, 1, 5);

    // The two boxes exclude each other but may both be off, which radio buttons would not allow.
    // Ticking the square box while tiling is on clears tiling and gives kind 1; unticking it again
    // leaves both off and gives kind 0.
    for (QCheckBox* box : {m_pSquare, m_pTiling})
        connect(box, &QCheckBox::clicked, this, [this, box](bool on) {
            if (on)
                CheckQuietly(box == m_pSquare ? m_pTiling : m_pSquare, false);
            enableControls();
        });
    for (CRadioGroupBox* group : {m_pLineType, m_pRange})
        connect(group, &CRadioGroupBox::choiceClicked, this, &CHatchingSetDlg::enableControls);
    for (QLineEdit* edit : {m_pPitchY, m_pPitchX})
        connect(edit, &QLineEdit::textEdited, this, &CHatchingSetDlg::checkPitches);
    // The picker works on a local copy, so a cancelled choice leaves the button as it was. The
    // button holds the colour until accept reads it.
    connect(m_pLineColor, &QAbstractButton::clicked, this, [this] {
        COLORREF colour = m_pLineColor->GetColor();
        if (PickColor(colour, QStringLiteral("線色の設定")))
            m_pLineColor->SetColor(colour);
    });
    // This comes after the button row exists, because the pitch check at its end looks up the OK
    // button by its id.
    showPattern();
}

void CHatchingSetDlg::showPattern()
{
    CheckQuietly(m_pShown, m_pattern.Shown != 0);
    SetQuietly(m_pPitchY, QString::asprintf("%.2f", m_pattern.PitchY));
    SetQuietly(m_pPitchX, QString::asprintf("%.2f", m_pattern.PitchX));
    // Any nonzero flag selects the second choice, and accept writes it back as 1.
    m_pDirection->SetIndex(m_pattern.Vertical == 0 ? 0 : 1);
    CheckQuietly(m_pSquare, m_pattern.Kind == 1);
    CheckQuietly(m_pTiling, m_pattern.Kind == 2);
    m_pLineType->SetIndex(m_pattern.LineType);
    m_pLineWidth->SetIndex(m_pattern.LineWidth);
    m_pLineColor->SetColor(static_cast<COLORREF>(m_pattern.LineColor));
    m_pRange->SetIndex(m_pattern.DrawArea);
    SelectQuietly(m_pPlacement, m_pattern.DrawWidth);
    CheckQuietly(m_pBoundary, m_pattern.DrawBorder != 0);
    enableControls();
}

// The across pitch counts only for squares and tiling, the line widths only
// for solid lines, placement and boundary only for corner areas.
void CHatchingSetDlg::enableControls()
{
    // Both flags are read from the controls and not from the pattern, which is still unchanged
    // while the user edits.
    const bool squaresOrTiles = m_pSquare->isChecked() || m_pTiling->isChecked();
    const bool corners = m_pRange->GetIndex() > 0;
    m_pPitchX->setEnabled(squaresOrTiles);
    // A negative index counts as the first line type here, just as accept stores it as 0.
    m_pLineWidth->SetChoicesEnabled(m_pLineType->GetIndex() <= 0);
    m_pPlacement->setEnabled(corners);
    m_pBoundary->setEnabled(corners);
    // This must stay last: the check skips the across pitch when its field is disabled, so it
    // needs the state set above.
    checkPitches();
}

void CHatchingSetDlg::checkPitches()
{
    // Text that is no number converts to 0 and so disables OK, as an empty field does. With
    // squares on, pitches of 300 and 99.99 are refused; with both boxes off, the same 99.99 is
    // ignored.
    const bool usable = m_pPitchY->text().toDouble() >= kSmallestPitch &&
                        (!m_pPitchX->isEnabled() || m_pPitchX->text().toDouble() >= kSmallestPitch);
    if (QWidget* ok = GetDlgItem(IDOK))
        ok->setEnabled(usable);
}

void CHatchingSetDlg::accept()
{
    m_pattern.SetShown(m_pShown->isChecked() ? 1 : 0);
    m_pattern.SetPitchY(m_pPitchY->text().toDouble());
    // A disabled across pitch was not checked, so the pattern keeps its earlier value and the
    // field's text is dropped.
    if (m_pPitchX->isEnabled())
        m_pattern.SetPitchX(m_pPitchX->text().toDouble());
    m_pattern.SetVertical(m_pDirection->GetIndex() == 1 ? 1 : 0);
    // The kind folds two boxes into one number: 1 for squares, 2 for tiling, 0 for neither. It
    // mirrors the two comparisons in showPattern, so a new kind has to be added in both places.
    m_pattern.SetKind(m_pSquare->isChecked() ? 1 : m_pTiling->isChecked() ? 2 : 0);
    // The choices below may report a negative index when nothing is selected; the clamp stores the
    // first entry instead.
    m_pattern.SetLineType(std::max(m_pLineType->GetIndex(), 0));
    m_pattern.SetLineWidth(std::max(m_pLineWidth->GetIndex(), 0));
    m_pattern.SetLineColor(static_cast<int>(m_pLineColor->GetColor()));
    m_pattern.SetDrawArea(std::max(m_pRange->GetIndex(), 0));
    m_pattern.SetDrawWidth(std::max(m_pPlacement->currentIndex(), 0));
    m_pattern.SetDrawBorder(m_pBoundary->isChecked() ? 1 : 0);
    CActDialog::accept();
}
