/*
 * Asks for a rotation direction and angle and hands them back as a sign and a number of degrees.
 * The radio choices are copied into two index members, which decide whether the angle text is
 * enabled and how the degrees are worked out. The typed text itself is read from the edit whenever
 * the degrees are asked for. On OK the choices are read again and a typed angle is checked before
 * the dialog closes.
 */
#include "CRotateDlg.h"

#include "CRadioGroupBox.h"
#include "MessageBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kLargestAngle = 359;
constexpr const char* kOutOfRange = "指定角度が有効範囲ではありません。";

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

CRotateDlg::CRotateDlg(QWidget* parent)
    : CActDialog(kTemplateId, parent),
      m_pDirection(new CRadioGroupBox(QStringLiteral("方向"),
                                      {QStringLiteral("右(&R)"), QStringLiteral("左(&L)")}, kFirstDirectionId,
                                      this)),
      m_pAngle(new CRadioGroupBox(
          QStringLiteral("角度"),
          {QStringLiteral("&90"), QStringLiteral("&180"), QStringLiteral("&270"), QStringLiteral("指定(&F)")},
          kFirstAngleId, this)),
      m_pAngleText(new QLineEdit(this)), m_pRangeLabel(new QLabel(QStringLiteral("(1-359)"), this))
{
    setWindowTitle(QStringLiteral("回転"));
    SetControlId(m_pAngleText, kAngleTextId);
    SetControlId(m_pRangeLabel, kRangeLabelId);
    auto* given = new QHBoxLayout;
    given->addWidget(m_pAngleText);
    given->addWidget(m_pRangeLabel);
    // The cast is unchecked, so the group box must keep a QVBoxLayout as its layout.
    static_cast<QVBoxLayout*>(m_pAngle->layout())->addLayout(given);
    auto* layout = new QVBoxLayout(this);
    auto* choices = new QHBoxLayout;
    choices->addWidget(m_pDirection);
    choices->addWidget(m_pAngle);
    layout->addLayout(choices);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));
    connect(m_pAngle, &CRadioGroupBox::choiceClicked, this, [this](int index) {
        // The members must be refreshed first, because enabling the text goes by the stored
        // choice, not by the clicked index.
        readControls();
        enableAngleText();
        if (index == kGivenChoice)
            m_pAngleText->setFocus();
    });
}

void CRotateDlg::OnInitDialog()
{
    m_pDirection->SetIndex(m_nDirection);
    m_pAngle->SetIndex(m_nAngleChoice);
    enableAngleText();
}

void CRotateDlg::readControls()
{
    // A negative index is raised to 0, the first choice.
    m_nDirection = std::max(m_pDirection->GetIndex(), 0);
    m_nAngleChoice = std::max(m_pAngle->GetIndex(), 0);
}

void CRotateDlg::enableAngleText()
{
    bool given = m_nAngleChoice == kGivenChoice;
    m_pAngleText->setEnabled(given);
    m_pRangeLabel->setEnabled(given);
}

int CRotateDlg::GetDegrees() const
{
    if (m_nAngleChoice != kGivenChoice)
        return 90 * (m_nAngleChoice + 1);
    return ParseLeadingDegrees(m_pAngleText->text().toStdString());
}

int CRotateDlg::ParseLeadingDegrees(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    int sign = 1;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        sign = text[i++] == '-' ? -1 : 1;
    int value = 0;
    // Stopping once the value passes 359 keeps a long run of digits from overflowing: "12345"
    // stops at 1234, still out of range. Trailing text is ignored, so "45abc" gives 45.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value <= kLargestAngle; ++i)
        value = value * 10 + (text[i] - '0');
    return sign * value;
}

void CRotateDlg::accept()
{
    readControls();
    int degrees = GetDegrees();
    // Empty text parses to 0 and "-90" to -90, so both are refused here.
    if (m_nAngleChoice == kGivenChoice && (degrees < 1 || degrees > kLargestAngle)) {
        KvMessageBox(kOutOfRange, MB_OK);
        m_pAngleText->setFocus();
        m_pAngleText->selectAll();
        return;
    }
    CActDialog::accept();
}

bool CRotateDlg::RunRotateDialog(int& sign, int& degrees)
{
    CRotateDlg dialog;
    // On cancel the caller's sign and degrees stay untouched.
    if (dialog.DoModal() != IDOK)
        return false;
    sign = dialog.GetSign();
    degrees = dialog.GetDegrees();
    return true;
}
