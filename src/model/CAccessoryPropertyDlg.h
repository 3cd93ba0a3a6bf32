#pragma once

#include "CPropertyDlg.h"

class CArchiBase;
class CArchiBaseAccessory;

// The property dialog of a fitting or a fixture: it is given the element to
// show and, once the user accepts, writes its values into an element.
class CAccessoryPropertyDlg : public CPropertyDlg {
public:
    // The element whose values the dialog shows; not owned.
    virtual void SetElement(CArchiBase* element) = 0;
    // Writes the dialog's values into the element; true on success.
    virtual bool ApplyToElement(CArchiBaseAccessory* element) = 0;
};
