/*
 * Lets the user edit an accessory's name, sizes and position on copies held in the dialog.
 * SetElement copies the values and builds the controls, onEdited reads the boxes back into the
 * copies and enables OK only while they are usable, and ApplySharedValues writes the copies to an
 * element. The element given to SetElement is neither changed nor kept here, so the values reach
 * it only through a later ApplySharedValues.
 */
#include "CAccessoryDlgBase.h"

#include "CArchiBaseAccessory.h"
#include "MessageBox.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLineEdit* NumberEdit(int controlId, double value)
{
    auto* edit = new QLineEdit(QString::asprintf("%.0f", value));
    CActDialog::SetControlId(edit, controlId);
    return edit;
}

// A positive finite number, or nothing.
bool ReadPositive(const QLineEdit* edit, double& value)
{
    bool ok = false;
    const double read = edit->text().toDouble(&ok);
    // The negated test also refuses NaN; the limit itself, 10,000,000, is still accepted.
    if (!ok || !(read > 0.0) || read > 1.0e7)
        return false;
    value = read;
    return true;
}

} // namespace

CAccessoryDlgBase::CAccessoryDlgBase(int templateId, const QString& caption, bool withAngle, QWidget* parent)
    : CActDialog(templateId, parent), m_bWithAngle(withAngle)
{
    setWindowTitle(caption);
}

void CAccessoryDlgBase::SetElement(CArchiBase* element)
{
    // The cast gives null for a null pointer or another kind of element, and the dialog is then
    // left as it was.
    auto* accessory = dynamic_cast<CArchiBaseAccessory*>(element);
    if (!accessory)
        return;
    m_strName = accessory->GetName();
    m_nPartCode = accessory->m_nPartCode;
    m_dWidth = accessory->m_dWidth;
    m_dDepth = accessory->m_dDepth;
    m_dHeight = accessory->m_dHeight;
    m_dElevation = accessory->m_dElevation;
    m_dAngle = accessory->m_dAngle;
    // The controls are built only once, since a widget can hold just one layout.
    if (layout())
        return;

    m_pName = new QLineEdit(QString::fromStdString(m_strName));
    SetControlId(m_pName, kNameEdit);
    m_pCode = new QLineEdit(QString::number(m_nPartCode));
    SetControlId(m_pCode, kCodeEdit);
    m_pCode->setReadOnly(true);
    m_pWidth = NumberEdit(kWidthEdit, m_dWidth);
    m_pDepth = NumberEdit(kDepthEdit, m_dDepth);
    m_pHeight = NumberEdit(kHeightEdit, m_dHeight);
    m_pElevation = NumberEdit(kElevationEdit, m_dElevation);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("名称(&N)"), m_pName);
    form->addRow(QStringLiteral("品番"), m_pCode);
    form->addRow(QStringLiteral("幅[mm](&W)"), m_pWidth);
    form->addRow(QStringLiteral("奥行[mm](&D)"), m_pDepth);
    form->addRow(QStringLiteral("高さ[mm](&H)"), m_pHeight);
    form->addRow(QStringLiteral("取付高さ[mm](&E)"), m_pElevation);
    if (m_bWithAngle) {
        m_pAngle = new QLineEdit(QString::asprintf("%.1f", m_dAngle));
        SetControlId(m_pAngle, kAngleEdit);
        form->addRow(QStringLiteral("角度[度](&A)"), m_pAngle);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));
    // The angle box exists only when asked for, hence the test. textEdited reports typing by the
    // user, not text set by code.
    for (QLineEdit* edit : {m_pName, m_pWidth, m_pDepth, m_pHeight, m_pElevation, m_pAngle})
        if (edit)
            connect(edit, &QLineEdit::textEdited, this, &CAccessoryDlgBase::onEdited);
}

void CAccessoryDlgBase::onEdited()
{
    m_strName = m_pName->text().toStdString();
    // The chain stops at the first bad box, leaving the later values as they were. OK is disabled
    // then, and the next edit starts again from the width.
    bool usable = ReadPositive(m_pWidth, m_dWidth) && ReadPositive(m_pDepth, m_dDepth) &&
                  ReadPositive(m_pHeight, m_dHeight);
    bool ok = false;
    const double elevation = m_pElevation->text().toDouble(&ok);
    usable = usable && ok && std::abs(elevation) < 1.0e7;
    // A number beyond the limit is stored too, but keeps OK disabled.
    if (ok)
        m_dElevation = elevation;
    if (m_pAngle) {
        const double angle = m_pAngle->text().toDouble(&ok);
        usable = usable && ok && std::abs(angle) < 1.0e7;
        if (ok)
            m_dAngle = angle;
    }
    if (QWidget* button = GetDlgItem(IDOK))
        button->setEnabled(usable);
}

void CAccessoryDlgBase::ApplySharedValues(CArchiBaseAccessory& element) const
{
    // The angle is not among the values written here.
    element.m_nPartCode = m_nPartCode;
    element.m_dWidth = m_dWidth;
    element.m_dDepth = m_dDepth;
    element.m_dHeight = m_dHeight;
    element.m_dElevation = m_dElevation;
    element.SetName(m_strName);
}
