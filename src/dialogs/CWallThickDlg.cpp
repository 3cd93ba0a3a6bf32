/*
 * Runs a modal dialog for one wall thickness, kept as an inner and an outer half. RunThickDialog
 * sets the values, OnInitDialog shows them, and each later change of the entry passes through
 * onEdited, which renews the halves and the buttons. Text the dialog sets itself must not take
 * that path, since halving the sum would even out unequal halves; m_bReady and a signal blocker
 * keep it away. acceptedThickness decides for both OK and registering.
 */
#include "CWallThickDlg.h"

#include "CEnvData.h"
#include "CPlotApp.h"
#include "CUpDownControl.h"
#include "DefaultsButtons.h"
#include "MessageBox.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

QLabel* makeLabel(const QString& text, int controlId, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    CActDialog::SetControlId(label, controlId);
    return label;
}

} // namespace

CWallThickDlg::CWallThickDlg(QWidget* parent)
    : CActDialog(kTemplateId, parent), m_pEdit(new QLineEdit(this)), m_pUpDown(new CUpDownControl(this)),
      m_pWallCount(new QLabel(this))
{
    SetControlId(m_pEdit, kThicknessEditId);
    SetControlId(m_pWallCount, kWallCountId);
    // The validator starts at 0, below kMinimumThickness, so text OK would refuse can stand in the
    // entry; acceptedThickness holds the real limit.
    m_pEdit->setValidator(new QIntValidator(0, kMaximumThickness, m_pEdit));
    m_pEdit->setAlignment(Qt::AlignRight);
    m_pEdit->installEventFilter(this);

    SetControlId(m_pUpDown, kUpDownId);
    m_pUpDown->SetBuddy(m_pEdit);
    m_pUpDown->SetRange(0, kMaximumThickness);
    m_pUpDown->SetAcceleration(kArrowStep);

    auto* entry = new QGridLayout;
    entry->addWidget(makeLabel(QStringLiteral("壁　厚"), kThicknessLabelId, this), 0, 0);
    entry->addWidget(m_pEdit, 0, 1);
    entry->addWidget(m_pUpDown, 0, 2);
    entry->addWidget(makeLabel(QStringLiteral("㎜"), kUnitId, this), 0, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(entry);
    layout->addWidget(m_pWallCount);
    layout->addWidget(
        makeLabel(QStringLiteral("壁全体（左右合わせた）厚みを設定して下さい。"), kInstructionId, this));
    layout->addLayout(createDefaultsRow());
    layout->addWidget(CreateButtonRow(QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")));
    connect(m_pEdit, &QLineEdit::textChanged, this, [this] { onEdited(); });
}

QLayout* CWallThickDlg::createDefaultsRow()
{
    QHBoxLayout* row = CreateDefaultsButtons(
        this, kRecallButtonId, kRegisterButtonId, [this] { RecallDefaults(); }, [this] { RegisterDefaults(); });
    row->addStretch(1);
    return row;
}

void CWallThickDlg::RecallDefaults()
{
    CPlotApp* app = GetPlotApp();
    if (!app)
        return;
    int select = 0;
    app->GetEnvData().ReadAllWallThickDefaults(*app, select, m_nInner, m_nOuter);
    // The registered halves stand as they are, even where they differ.
    const QSignalBlocker quiet(m_pEdit);
    // Were the signal let through, onEdited would turn registered halves of 40 and 61, shown as
    // 101, into 50 and 50.
    m_pEdit->setText(QString::number(m_nInner + m_nOuter));
    // With the signal blocked onEdited does not run, so the buttons are brought up to date here.
    updateOkButton();
}

void CWallThickDlg::RegisterDefaults()
{
    CPlotApp* app = GetPlotApp();
    // What OK would not take is not registered either.
    if (!app || acceptedThickness() < 0)
        return;
    app->GetEnvData().WriteAllWallThickDefaults(*app, m_nMode, m_nInner, m_nOuter);
}

void CWallThickDlg::SetThickness(int inner, int outer)
{
    m_nInner = inner;
    m_nOuter = outer;
}

int CWallThickDlg::GetThickness(int& inner, int& outer) const
{
    inner = m_nInner;
    outer = m_nOuter;
    return inner + outer;
}

// Reads what the setters left, so they have to be called before DoModal.
void CWallThickDlg::OnInitDialog()
{
    // Stops onEdited from halving the text set below; it is lifted only once the controls are
    // filled.
    m_bReady = false;
    m_nMode = 0;
    // Walls of different thicknesses have no common value to offer.
    m_pEdit->setText(m_bAllEqual ? QString::number(m_nInner + m_nOuter) : QString());
    m_pWallCount->setText(QStringLiteral("選択壁数：%1").arg(m_nWallCount));
    setWindowTitle(QString::fromStdString(m_strCaption));
    // An empty entry, as for walls that differ, leaves OK and the register button disabled until a
    // thickness is typed.
    updateOkButton();
    m_bReady = true;
}

void CWallThickDlg::onEdited()
{
    if (!m_bReady)
        return;
    bool number = false;
    const int value = m_pEdit->text().toInt(&number);
    // Text that is no number, such as an emptied entry, keeps the last halves, while
    // updateOkButton disables OK. An entry of 151 gives 75 and 75, so GetThickness then answers
    // 150.
    if (number) {
        m_nInner = value / 2;
        m_nOuter = value / 2;
    }
    updateOkButton();
}

// Up and Down in the entry step the up-down control, and true keeps the line edit from handling
// the key as well. Other keys go on to the base class.
bool CWallThickDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pEdit && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            m_pUpDown->Step(key == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return CActDialog::eventFilter(watched, event);
}

int CWallThickDlg::acceptedThickness() const
{
    bool number = false;
    const int value = m_pEdit->text().toInt(&number);
    // Both limits are accepted: 2 and 10000 come back as they are, while 1, 10001 and an empty
    // entry give -1.
    return number && value >= kMinimumThickness && value <= kMaximumThickness ? value : -1;
}

void CWallThickDlg::updateOkButton()
{
    // A braced list in a range-for needs a single element type, hence the cast of IDOK to int. A
    // button that is not found is passed over.
    for (int buttonId : {static_cast<int>(IDOK), kRegisterButtonId})
        if (auto* button = Item<QPushButton>(buttonId))
            button->setEnabled(acceptedThickness() > 0);
}

bool CWallThickDlg::RunThickDialog(const std::string& caption, int& inner, int& outer, bool allEqual,
                                   int wallCount, int& mode)
{
    // Over the main window, so that the keyboard goes back to it afterwards.
    CWallThickDlg dialog(QApplication::activeWindow());
    dialog.SetThickness(inner, outer);
    dialog.SetAllEqual(allEqual);
    dialog.SetWallCount(wallCount);
    dialog.SetCaption(caption);
    // Any answer but OK leaves the caller's inner, outer and mode untouched.
    if (dialog.DoModal() != IDOK)
        return false;
    dialog.GetThickness(inner, outer);
    mode = dialog.GetMode();
    return true;
}
