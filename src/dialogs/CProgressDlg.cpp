/*
 * Builds and updates a small progress window, two percent bars and a line of text, for work that
 * runs without an event loop. Create must come first: until then the widget pointers are null, the
 * setters do nothing and the getters return 0 or an empty string. Each setter hands its value to
 * one widget and repaints that widget at once. SetItemsDone turns item counts into a percent and
 * goes through SetPos only when that percent differs from its last one.
 */
#include "CProgressDlg.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kRangeEnd = 100;

QProgressBar* makeBar(QWidget* parent, int controlId, int height)
{
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::number(controlId));
    bar->setRange(0, kRangeEnd);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(height);
    return bar;
}

int clampPercent(int percent)
{
    // QProgressBar ignores a value outside its range, so without the clamp 120 would leave the bar
    // where it stood instead of filling it.
    return std::clamp(percent, 0, kRangeEnd);
}

// The operation runs without an event loop, so a change would show only when
// it ends: paint it at once. Painting takes no input, so nothing re-enters the tool.
void paintNow(QWidget* widget)
{
    if (widget && widget->isVisible())
        widget->repaint();
}

} // namespace

CProgressDlg::CProgressDlg() = default;

CProgressDlg::~CProgressDlg() = default;

bool CProgressDlg::Create(QWidget* parent)
{
    // CustomizeWindowHint drops the default title bar buttons, leaving a title without a close
    // button. setParent also hides the widget, so the caller has to show it afterwards.
    setParent(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("進捗状況"));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("進捗状況"), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_pMainBar = makeBar(group, kMainBarId, 18);
    m_pSecondBar = makeBar(group, kSecondBarId, 8);
    m_pText = new QLabel(group);
    m_pText->setObjectName(QString::number(kTextId));
    groupLayout->addWidget(m_pMainBar);
    groupLayout->addWidget(m_pSecondBar);
    groupLayout->addWidget(m_pText);
    layout->addWidget(group);
    setMinimumWidth(320);
    m_nLastPercent = 0;
    return true;
}

void CProgressDlg::SetPos(int percent)
{
    if (m_pMainBar)
        m_pMainBar->setValue(clampPercent(percent));
    paintNow(m_pMainBar);
}

void CProgressDlg::SetPos2(int percent)
{
    if (m_pSecondBar)
        m_pSecondBar->setValue(clampPercent(percent));
    paintNow(m_pSecondBar);
}

void CProgressDlg::SetText(const std::string& text)
{
    if (m_pText)
        m_pText->setText(QString::fromStdString(text));
    paintNow(m_pText);
}

void CProgressDlg::SetItemsDone(int done, int count)
{
    if (count <= 0)
        return;
    // With 200 items the first gives 0.5, cut to 0, and moves nothing; the second gives 1. The
    // last item takes the constant, so rounding cannot leave the bar at 99.
    int percent = done >= count ? kRangeEnd : static_cast<int>(done * (100.0 / count));
    if (percent == m_nLastPercent)
        return;
    m_nLastPercent = percent;
    SetPos(percent);
}

int CProgressDlg::GetPos() const
{
    return m_pMainBar ? m_pMainBar->value() : 0;
}

int CProgressDlg::GetPos2() const
{
    return m_pSecondBar ? m_pSecondBar->value() : 0;
}

std::string CProgressDlg::GetText() const
{
    return m_pText ? m_pText->text().toStdString() : std::string();
}

void CProgressDlg::showEvent(QShowEvent* event)
{
    QWidget* owner = parentWidget();
    QRect area = owner ? owner->geometry() : (screen() ? screen()->availableGeometry() : QRect());
    if (area.isValid()) {
        // The size must be settled before rect() is read: a 320x100 window in a 1000x800 area at
        // the origin goes to (340, 350).
        adjustSize();
        move(area.center() - rect().center());
    }
    QDialog::showEvent(event);
}

void CProgressDlg::closeEvent(QCloseEvent* event)
{
    // This refuses close() from code as well; the window ends by being hidden or destroyed.
    event->ignore();
}

void CProgressDlg::keyPressEvent(QKeyEvent* event)
{
    // Esc would reject the dialog; the operation decides when it ends.
    if (event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}
