#pragma once

#include "PaletteControlIds.h"

#include <QWidget>

#include <array>

class CBitmapButtonEx;
class CColorButton;
class CUpDownControl;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTabBar;

// The controls of the parts palette, laid out as its dialog template places them.
// Each control's object name is its control id. The panel owns them as their parent.
class CPaletteBarPanel : public QWidget {
    Q_OBJECT
public:
    explicit CPaletteBarPanel(QWidget* parent = nullptr);

    // The control with that id, or null.
    QWidget* Control(int id) const;

    std::array<CBitmapButtonEx*, PaletteControl::kGroupCount> groupButtons{};
    std::array<CBitmapButtonEx*, PaletteControl::kPartCount> partButtons{};
    QTabBar* tabs = nullptr;
    QScrollBar* partScroll = nullptr;
    QLabel* hint = nullptr;
    QPushButton* textInput = nullptr;
    QPushButton* compass = nullptr;
    QLineEdit* wallThickness = nullptr;
    CUpDownControl* wallThicknessSpin = nullptr;
    QPushButton* wallThicknessReload = nullptr;
    QLineEdit* upperWidth = nullptr;
    CUpDownControl* upperWidthSpin = nullptr;
    QLineEdit* lowerWidth = nullptr;
    CUpDownControl* lowerWidthSpin = nullptr;
    QComboBox* lineType = nullptr;
    QComboBox* lineWidth = nullptr;
    CColorButton* lineColour = nullptr;
    QComboBox* startArrow = nullptr;
    QComboBox* endArrow = nullptr;

private:
    template <class Widget> Widget* Place(Widget* control, int id, const QRect& dialogUnits);
    QLabel* PlaceLabel(int id, const char* text, const QRect& dialogUnits,
                       Qt::Alignment alignment = Qt::AlignLeft);
    void CreateGroupAndPartButtons();
    void CreatePartArea();
    void CreateWallThicknessInput();
    void CreateShapeWidthInputs();
    void CreateLineSettings();
    QComboBox* CreateCombo(int id, const QRect& dialogUnits, std::initializer_list<const char*> items);
};
