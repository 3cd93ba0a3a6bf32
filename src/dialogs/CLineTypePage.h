#pragma once

#include <QWidget>

class CRadioGroupBox;
class QCheckBox;

// The "線種／線幅" page: line type, line width (only for solid lines) and "壁優先".
class CLineTypePage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFirstTypeId = 1704;
    static constexpr int kFirstWidthId = 1709;
    static constexpr int kWallFirstId = 1971;

    explicit CLineTypePage(QWidget* parent = nullptr);

    void SetValues(int lineType, int widthCode, int lineKind, int wallFirst);
    // Reads the controls back; a group with no choice keeps its value.
    void GetValues(int& lineType, int& widthCode, int& wallFirst);

private:
    void updateWidthChoices();

    int m_nType = 0;
    int m_nWidth = 0;
    int m_nLineKind = 0;
    int m_nWallFirst = 0;
    CRadioGroupBox* m_pTypes;
    CRadioGroupBox* m_pWidths;
    QCheckBox* m_pWallFirst;
};
