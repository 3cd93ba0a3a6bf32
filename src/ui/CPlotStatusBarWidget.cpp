#include "CPlotStatusBarWidget.h"

#include <QLabel>

#include <algorithm>

namespace {

// Pane widths come in pixels; a pane without one gets room for a short text.
constexpr int kMinimumPaneWidth = 40;

} // namespace

CPlotStatusBarWidget::CPlotStatusBarWidget(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

void CPlotStatusBarWidget::resizePaneCount(size_t count)
{
    while (m_labels.size() > count) {
        removeWidget(m_labels.back());
        delete m_labels.back();
        m_labels.pop_back();
    }
    while (m_labels.size() < count) {
        auto* label = new QLabel(this);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        m_labels.push_back(label);
    }
}

void CPlotStatusBarWidget::ShowPanes(const std::vector<CStatusPane>& panes, const QString& message)
{
    // Rebuilt in order each time: QStatusBar keeps the order of insertion.
    for (QLabel* label : m_labels)
        removeWidget(label);
    resizePaneCount(panes.size());
    for (size_t i = 0; i < panes.size(); ++i) {
        const CStatusPane& pane = panes[i];
        QLabel& label = *m_labels[i];
        const bool stretch = (pane.GetStyle() & CStatusPane::kStyleStretch) != 0;
        QString text = QString::fromStdString(pane.GetText());
        if (i == 0 && pane.GetID() == 0 && !message.isEmpty() && text.isEmpty())
            text = message;
        label.setText(text);
        label.setMinimumWidth(kMinimumPaneWidth);
        label.setMaximumWidth(QWIDGETSIZE_MAX);
        // A pane's width is the least it takes: a longer text, such as the
        // selection tool's caption with its narrowing, widens it to show whole.
        if (!stretch && pane.GetWidth() > 0)
            label.setFixedWidth(std::max(pane.GetWidth(), label.sizeHint().width()));
        addPermanentWidget(&label, stretch ? 1 : 0);
        label.show();
    }
}

QStringList CPlotStatusBarWidget::PaneTexts() const
{
    QStringList texts;
    for (const QLabel* label : m_labels)
        texts.append(label->text());
    return texts;
}
