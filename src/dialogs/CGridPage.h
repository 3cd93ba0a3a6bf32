#pragma once

#include "CColorData.h"
#include "CDBSData.h"
#include "CVector2F.h"
#include "Colorref.h"

#include <QWidget>

#include <functional>

class CColorButton;
class CEnvData;
class CGridSample;
class CPlan;
class QComboBox;

// The page of the grid dialog: the grid, background and drawing colours, the
// module (the grid step) and the snap division, on working copies of the records.
class CGridPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 185;
    enum ControlId {
        kModuleList = 1054,
        kSnapList = 1059,
        kGridColor = 1557,
        kBackColor = 1558,
        kDrawingColor = 1559,
        kSample = 1560,
    };
    // Picks a colour starting from the given one; false when cancelled.
    using ColorPicker = std::function<bool(COLORREF&)>;

    explicit CGridPage(QWidget* parent = nullptr);

    void LoadFromPlan(const CPlan& plan);
    void LoadFromSettings(const CEnvData& settings);
    void StoreIntoPlan(CPlan& plan) const;
    void StoreIntoSettings(CEnvData& settings) const;
    // Shows the colours and selects the module and snap entries of the records.
    void Refresh();
    // The module is what a user comes to change: it takes the keyboard first.
    void FocusModule();

    const CDBSData& GetGrid() const { return m_grid; }
    const CDBSData& GetSnap() const { return m_snap; }
    const CColorData& GetColors() const { return m_colors; }
    void SetColorPicker(ColorPicker picker) { m_picker = std::move(picker); }

private:
    void onModuleChosen(int index);
    void onSnapChosen(int index);
    void takeSnapFromModule();
    void pickColor(COLORREF& colour);

    CColorData m_colors;
    CDBSData m_grid;
    CDBSData m_snap;
    CVector2F m_siteSize;
    ColorPicker m_picker;

    CColorButton* m_pGridColor;
    CColorButton* m_pBackColor;
    CColorButton* m_pDrawingColor;
    CGridSample* m_pSample;
    QComboBox* m_pSnapList;
    QComboBox* m_pModuleList;
};
