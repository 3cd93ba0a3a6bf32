/*
 * Writes the shared accessory values into the given element, leaving its angle alone; a null
 * element gives false.
 */
#include "CFittingPropertyDlg.h"

#include "CArchiBaseAccessory.h"

CFittingPropertyDlg::CFittingPropertyDlg(QWidget* parent)
    : CAccessoryDlgBase(kTemplateId, QStringLiteral("建具プロパティ"), false, parent)
{
}

bool CFittingPropertyDlg::ApplyToElement(CArchiBaseAccessory* element)
{
    if (!element)
        return false;
    ApplySharedValues(*element);
    return true;
}
