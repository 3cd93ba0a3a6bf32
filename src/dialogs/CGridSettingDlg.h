#pragma once

#include "CActDialog.h"

class CEnvData;
class CGridPage;
class CPlan;
class QPushButton;
class QTabWidget;

// "グリッド設定": a tab host with the grid page over the plan's grid, snap and
// colours. OK writes the page into the plan; the recall and register buttons
// exchange the page with the settings, the defaults of new drawings.
class CGridSettingDlg : public CActDialog {
    Q_OBJECT

public:
    static constexpr int kTemplateId = 150;
    static constexpr int kTabId = 1055;
    static constexpr int kRecallId = 1653;
    static constexpr int kRegisterId = 1856;

    explicit CGridSettingDlg(QWidget* parent = nullptr);

    // Both borrowed; set before the run.
    void SetPlan(CPlan* plan) { m_pPlan = plan; }
    void SetEnvData(CEnvData* settings) { m_pSettings = settings; }
    CGridPage& Page() const { return *m_pPage; }

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void recallDefaults();
    void registerDefaults();

    CPlan* m_pPlan = nullptr;
    CEnvData* m_pSettings = nullptr;
    QTabWidget* m_pTabs;
    CGridPage* m_pPage;
};
