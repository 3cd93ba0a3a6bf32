#pragma once

// The saved rectangle and hidden flag of one tool bar; -1 marks a position
// never saved.
class CToolBarPos {
public:
    CToolBarPos() = default;
    explicit CToolBarPos(int barId) : BarId(barId) {}
    CToolBarPos(const CToolBarPos&) = default;
    CToolBarPos& operator=(const CToolBarPos&) = default;
    virtual ~CToolBarPos() = default;

    int Left = -1;
    int Top = -1;
    int Right = -1;
    int Bottom = -1;
    int BarId = 0;
    int Hidden = 0;
};
