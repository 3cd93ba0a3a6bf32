#pragma once

class QCheckBox;
class QComboBox;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// The two columns every flooring group shows: the pitches, the board kinds and
// the line colour; the range with its placement and boundary.
namespace FlooringColumns {

QVBoxLayout* Pitches(QLineEdit* pitchY, QLineEdit* pitchX, QCheckBox* square, QCheckBox* tiling,
                     QWidget* lineColor);
QVBoxLayout* Range(QWidget* range, QComboBox* placement, QCheckBox* boundary);

} // namespace FlooringColumns
