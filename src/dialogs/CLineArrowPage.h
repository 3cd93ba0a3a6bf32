#pragma once

#include <QWidget>

class CRadioGroupBox;

// The "矢印" page: the marks at the start and the end of a line.
class CLineArrowPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFirstStartId = 1714;
    static constexpr int kFirstEndId = 1718;

    explicit CLineArrowPage(QWidget* parent = nullptr);

    void SetValues(int startKind, int endKind, int lineKind);
    // A group with no choice keeps its value.
    void GetValues(int& startKind, int& endKind);

private:
    int m_nStart = 0;
    int m_nEnd = 0;
    int m_nLineKind = 0;
    CRadioGroupBox* m_pStart;
    CRadioGroupBox* m_pEnd;
};
