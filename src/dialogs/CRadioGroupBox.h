#pragma once

#include <QGroupBox>
#include <QStringList>

class QButtonGroup;

// A titled group of radio buttons with consecutive control ids, exchanging
// the index of the checked one (0 for the first).
class CRadioGroupBox : public QGroupBox {
    Q_OBJECT

public:
    CRadioGroupBox(const QString& title, const QStringList& choices, int firstControlId,
                   QWidget* parent = nullptr);

    // An index outside the choices leaves none checked.
    void SetIndex(int index);
    // -1 when none is checked.
    int GetIndex() const;
    void SetChoicesEnabled(bool enabled);

signals:
    void choiceClicked(int index);

private:
    QButtonGroup* m_pGroup;
};
