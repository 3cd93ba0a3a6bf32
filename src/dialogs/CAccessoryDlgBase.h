#pragma once

#include "CAccessoryPropertyDlg.h"
#include "CActDialog.h"

#include <string>

class QLineEdit;

// What the fitting and fixture property dialogs share: the part's name, its
// part code (shown, not edited: the code picks the plan symbol), its width,
// depth, height and placement height, and for fixtures its angle. OK stays
// disabled while a size is not a positive number.
class CAccessoryDlgBase : public CActDialog, public CAccessoryPropertyDlg {
    Q_OBJECT

public:
    enum ControlId {
        kNameEdit = 1046,
        kCodeEdit = 1047,
        kWidthEdit = 1048,
        kDepthEdit = 1049,
        kHeightEdit = 1050,
        kElevationEdit = 1051,
        kAngleEdit = 1052,
    };

    int GetTemplateId() const override { return GetTemplateNumber(); }
    void SetElement(CArchiBase* element) override;

protected:
    CAccessoryDlgBase(int templateId, const QString& caption, bool withAngle, QWidget* parent);
    // Writes the values the dialog shares into the element.
    void ApplySharedValues(CArchiBaseAccessory& element) const;
    double Angle() const { return m_dAngle; }

private:
    void onEdited();

    bool m_bWithAngle;
    std::string m_strName;
    int m_nPartCode = 0;
    double m_dWidth = 0.0;
    double m_dDepth = 0.0;
    double m_dHeight = 0.0;
    double m_dElevation = 0.0;
    double m_dAngle = 0.0;

    QLineEdit* m_pName = nullptr;
    QLineEdit* m_pCode = nullptr;
    QLineEdit* m_pWidth = nullptr;
    QLineEdit* m_pDepth = nullptr;
    QLineEdit* m_pHeight = nullptr;
    QLineEdit* m_pElevation = nullptr;
    QLineEdit* m_pAngle = nullptr;
};
