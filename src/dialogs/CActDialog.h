#pragma once

#include "Colorref.h"

#include <QDialog>

class CActProc;
class CArchiBase;
class CViewTransform;
class IToolView;

// The base of the dialogs through which a tool or an element edits values. It
// knows the view it works for, the view's transform and the tool that opened
// it (none of them owned), and finds its controls by their numeric ids.
//
// An element's property dialog is opened like this: the element creates it
// and fills it; the caller hands over the transform, the tool and the view in
// that order, runs it with DoModal (a property dialog is also the model's
// CPropertyDlg, so the caller reaches this base with a cross cast) and, on IDOK, lets a copy of the element
// read it back within one undo step, calling OnElementApplied before the step
// closes; the caller deletes the dialog in every case.
class CActDialog : public QDialog {
    Q_OBJECT

public:
    // The result of DoModal when the dialog has no window to show.
    static constexpr int kRunFailed = -1;

    CActDialog(int templateId, QWidget* parent = nullptr);
    ~CActDialog() override;

    int GetTemplateNumber() const { return m_nTemplateId; }

    virtual void SetViewTransform(CViewTransform* transform);
    virtual void SetOwnerProc(CActProc* proc);
    virtual CActProc* GetOwnerProc();
    virtual void SetView(IToolView* view);
    virtual IToolView* GetView();
    // After the values were applied to the element and it was put into the
    // model, while the undo step is still open.
    virtual void OnElementApplied(IToolView* view, CArchiBase* element);

    // Runs the dialog modally: IDOK or IDCANCEL, kRunFailed without a window.
    virtual int DoModal();

    // The control with the id, null when there is none.
    QWidget* GetDlgItem(int controlId) const;
    template <class Control> Control* Item(int controlId) const
    {
        return qobject_cast<Control*>(GetDlgItem(controlId));
    }
    // Fills the controls from the values set before the run, once. A window
    // does it when first shown; a host does it for its pages after handing them their values.
    void InitDialog();

    // Gives a control its id.
    static void SetControlId(QWidget* control, int controlId);

protected:
    // Fills the controls from the values set before the run; once, when the
    // dialog is first shown.
    virtual void OnInitDialog() {}
    // Lets the user pick a colour in the plain colour dialog; false when cancelled.
    virtual bool PickColor(COLORREF& colour, const QString& title = QString());
    void showEvent(QShowEvent* event) override;

    // Whether the dialog has a window to show; a dialog built on a missing
    // template has none and its run fails at once.
    virtual bool HasWindow() const { return true; }
    // Inside a host (a tabbed sheet) a page has no buttons of its own: clicks
    // the host's button of the id. False when the page has no host or the host
    // no such button.
    bool PressHostButton(int buttonId);
    // Builds the OK and Cancel buttons (ids 1 and 2) in a row; null texts leave one out.
    QWidget* CreateButtonRow(const QString& okText, const QString& cancelText);

private:
    int m_nTemplateId;
    IToolView* m_pView = nullptr;
    CActProc* m_pOwnerProc = nullptr;
    bool m_bInitialised = false;
};
