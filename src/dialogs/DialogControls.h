#pragma once

#include "CActDialog.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QString>
#include <QVBoxLayout>

#include <initializer_list>

// Small builders of the controls the dialogs lay out alike.

// The control, given its id.
template <class Control> Control* withId(Control* control, int controlId)
{
    CActDialog::SetControlId(control, controlId);
    return control;
}

// A row of a label, the control and, when given, its unit.
inline QWidget* labelled(const QString& label, QWidget* control, const QString& unit = QString())
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(label));
    layout->addWidget(control);
    if (!unit.isEmpty())
        layout->addWidget(new QLabel(unit));
    return row;
}

// A titled group of the controls in a column (vertical) or a row.
inline QGroupBox* titledGroup(const QString& title, std::initializer_list<QWidget*> controls, bool vertical)
{
    auto* group = new QGroupBox(title);
    QBoxLayout* layout = vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(group))
                                  : static_cast<QBoxLayout*>(new QHBoxLayout(group));
    for (QWidget* control : controls)
        layout->addWidget(control);
    return group;
}
