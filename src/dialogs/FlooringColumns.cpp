/*
 * Stacks controls the caller has made into two columns for a flooring group, with a stretch at the
 * end of each that keeps them at the top. The columns have no parent yet; the controls get theirs
 * once the caller puts the column into a widget's layout.
 */
#include "FlooringColumns.h"

#include "DialogControls.h"

#include <QCheckBox>

namespace FlooringColumns {

QVBoxLayout* Pitches(QLineEdit* pitchY, QLineEdit* pitchX, QCheckBox* square, QCheckBox* tiling,
                     QWidget* lineColor)
{
    auto* column = new QVBoxLayout;
    column->addWidget(DialogControls::Labelled(QStringLiteral("縦間隔[mm]（&Y）"), pitchY));
    column->addWidget(DialogControls::Labelled(QStringLiteral("横間隔[mm]（&X）"), pitchX));
    column->addWidget(square);
    column->addWidget(tiling);
    column->addWidget(DialogControls::Labelled(QStringLiteral("線色"), lineColor));
    column->addStretch();
    return column;
}

QVBoxLayout* Range(QWidget* range, QComboBox* placement, QCheckBox* boundary)
{
    auto* column = new QVBoxLayout;
    column->addWidget(range);
    column->addWidget(placement);
    column->addWidget(boundary);
    column->addStretch();
    return column;
}

} // namespace FlooringColumns
