/*
 * Asks for the last step of a stair to draw and hands it back through RunOmitDialog. The caller's
 * numbers are put into the members before the dialog runs, and the first show event copies them
 * into the edits. From then on each change of the text is checked, which both stores an acceptable
 * step and decides whether OK can be pressed.
 */
#include "CStairOmitDlg.h"

#include "DialogControls.h"
#include "MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace DialogControls;

CStairOmitDlg::CStairOmitDlg(QWidget* parent)
    : QDialog(parent), m_pTotalEdit(WithId(new QLineEdit, kTotalEditId)),
      m_pLastStepEdit(WithId(new QLineEdit, kLastStepEditId)),
      m_pOk(WithId(new QPushButton(QStringLiteral("OK")), IDOK))
{
    setModal(true);
    setWindowTitle(QStringLiteral("階段省略"));
    m_pTotalEdit->setReadOnly(true);
    // The pattern also matches an empty text, so the edit can be cleared while typing;
    // onLastStepChanged then disables OK.
    auto* digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    m_pTotalEdit->setValidator(digits);
    m_pLastStepEdit->setValidator(digits);
    m_pOk->setDefault(true);
    auto* cancel = WithId(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ")), IDCANCEL);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("総段数")), 0, 0);
    layout->addWidget(m_pTotalEdit, 0, 1);
    layout->addWidget(m_pOk, 0, 2);
    layout->addWidget(new QLabel(QStringLiteral("最終段数")), 1, 0);
    layout->addWidget(m_pLastStepEdit, 1, 1);
    layout->addWidget(cancel, 1, 2);

    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pLastStepEdit, &QLineEdit::textChanged, this, &CStairOmitDlg::onLastStepChanged);
}

// lastStep is written only on OK; after a cancel it keeps the caller's value, although the
// dialog's own member may have changed.
bool CStairOmitDlg::RunOmitDialog(int total, int& lastStep)
{
    CStairOmitDlg dialog;
    dialog.m_nTotal = total;
    dialog.m_nLastStep = lastStep;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    lastStep = dialog.m_nLastStep;
    return true;
}

void CStairOmitDlg::showEvent(QShowEvent* event)
{
    // The members are set after construction, so the edits are filled here and not in the
    // constructor. The flag keeps a later show from overwriting what was typed.
    if (!m_bInitialised) {
        m_bInitialised = true;
        initialise();
    }
    QDialog::showEvent(event);
}

void CStairOmitDlg::initialise()
{
    const QString total = QString::asprintf("%d", m_nTotal);
    m_pTotalEdit->setText(total);
    // No more digits than the total has.
    m_pLastStepEdit->setMaxLength(total.size());
    const int shown = m_nLastStep == -1 ? m_nTotal : m_nLastStep;
    m_pLastStepEdit->setText(QString::asprintf("%d", shown));
    // setText signals only when the text changes, so this direct call settles the state of OK in
    // every case.
    onLastStepChanged(m_pLastStepEdit->text());
}

void CStairOmitDlg::onLastStepChanged(const QString& text)
{
    bool ok = false;
    const int step = text.toInt(&ok);
    // With a total of 15, "7" is stored and enables OK, while "0", "16" and an empty text disable
    // it and leave the last accepted step in the member.
    const bool accepted = ok && step > 0 && step <= m_nTotal;
    if (accepted)
        m_nLastStep = step;
    m_pOk->setEnabled(accepted);
}
