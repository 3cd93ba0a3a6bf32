/*
 * Writes the shared accessory values and then the angle into the given element; a null element
 * gives false.
 */
#include "CFixturePropertyDlg.h"

#include "CArchiBaseAccessory.h"

CFixturePropertyDlg::CFixturePropertyDlg(QWidget* parent)
    : CAccessoryDlgBase(kTemplateId, QStringLiteral("備品プロパティ"), true, parent)
{
}

bool CFixturePropertyDlg::ApplyToElement(CArchiBaseAccessory* element)
{
    if (!element)
        return false;
    ApplySharedValues(*element);
    element->SetAngle(Angle());
    return true;
}
