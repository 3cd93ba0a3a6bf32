#pragma once

// What the model knows of a property dialog: elements create one for the user
// to edit them and read the answers back. The dialog layer derives its
// dialogs from this.
class CPropertyDlg {
public:
    // The dialog telling that a part has no properties.
    static constexpr int kNoPropertyTemplate = 148;

    virtual ~CPropertyDlg() = default;
    // The dialog template the dialog is built on.
    virtual int GetTemplateId() const = 0;
};
