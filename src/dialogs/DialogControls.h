#pragma once

#include "CActDialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

// Small helpers the dialogs share to build their controls and to show values
// in them without running the handlers meant for the user's edits.
namespace DialogControls {

template <class Control> Control* WithId(Control* control, int controlId)
{
    CActDialog::SetControlId(control, controlId);
    return control;
}

inline void SetQuietly(QLineEdit* edit, const QString& text)
{
    QSignalBlocker blocker(edit);
    edit->setText(text);
}

inline void CheckQuietly(QAbstractButton* box, bool checked)
{
    QSignalBlocker blocker(box);
    box->setChecked(checked);
}

inline void SelectQuietly(QComboBox* list, int index)
{
    QSignalBlocker blocker(list);
    list->setCurrentIndex(index);
}

// The label of a control. The "&" before its access letter marks the letter,
// which moves the focus to the control; a label without a control to go to
// would show the "&" itself.
inline QLabel* LabelFor(const QString& text, QWidget* control)
{
    auto* label = new QLabel(text);
    label->setBuddy(control);
    return label;
}

// A row of a label, the control and, when given, its unit.
inline QWidget* Labelled(const QString& label, QWidget* control, const QString& unit = QString())
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LabelFor(label, control));
    layout->addWidget(control);
    if (!unit.isEmpty())
        layout->addWidget(new QLabel(unit));
    return row;
}

// A titled group of the controls in a column (vertical) or a row.
inline QGroupBox* TitledGroup(const QString& title, std::initializer_list<QWidget*> controls, bool vertical)
{
    auto* group = new QGroupBox(title);
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(group))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(group));
    for (QWidget* control : controls)
        layout->addWidget(control);
    return group;
}

} // namespace DialogControls
