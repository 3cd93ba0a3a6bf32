#pragma once

#include "CStatusPane.h"

#include <QStatusBar>

#include <vector>

class QLabel;

// The status bar on the screen: one label per pane of the layout the status
// model shows. A stretching pane takes the remaining width; the message pane
// of the default layout shows the current prompt.
class CPlotStatusBarWidget : public QStatusBar {
    Q_OBJECT
public:
    explicit CPlotStatusBarWidget(QWidget* parent = nullptr);

    void ShowPanes(const std::vector<CStatusPane>& panes, const QString& message);
    QStringList PaneTexts() const;

private:
    void resizePaneCount(size_t count);

    std::vector<QLabel*> m_labels; // children of this bar
};
