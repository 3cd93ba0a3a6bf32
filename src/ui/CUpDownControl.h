#pragma once

#include <QWidget>

class QLineEdit;

// A pair of arrow buttons that step the decimal number in a buddy edit box, held
// within a range. A value typed into the edit is left as it is until a step.
class CUpDownControl : public QWidget {
    Q_OBJECT
public:
    explicit CUpDownControl(QWidget* parent = nullptr);

    void SetBuddy(QLineEdit* buddy) { m_buddy = buddy; }
    void SetRange(int lower, int upper);
    void SetAcceleration(int step) { m_step = step; }
    // Writes the position, held in the range, into the buddy.
    void SetPos(int position);
    // The buddy's number held in the range (0 when it is not a number).
    int GetPos() const;
    // One step up (+1) or down (-1).
    void Step(int direction);

private:
    QLineEdit* m_buddy = nullptr;
    int m_lower = 0;
    int m_upper = 100;
    int m_step = 1;
};
