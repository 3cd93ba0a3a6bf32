/*
 * Edits a private copy of a room record. SetRoomData copies the record into m_working, the first
 * show fills the controls from it, each control's handler writes its own field back, and accept
 * copies the whole into the record. Cancel skips that last copy, so the record stays as it was.
 * Record and face filter must be set before the first show, because the controls are filled only
 * once. The record is not owned and has to live until OK.
 */
#include "CFontChoiceDlg.h"

#include "DialogControls.h"
#include "MessageBox.h"
#include "TextFaceNames.h"
#include "TypedNumber.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <limits>

using namespace DialogControls;

namespace {

const QString kVerticalMark = QStringLiteral("@");

// A size that is no number, or none a font can have, reads as 0; the font
// layer makes every size at least one device unit.
double typedSize(const QString& text)
{
    return NumberInRange(text, 0.0, std::numeric_limits<double>::max(), 0.0);
}

} // namespace

// The controls start without a parent; the layouts give them to a group box or to the dialog,
// which then owns them.
CFontChoiceDlg::CFontChoiceDlg(QWidget* parent)
    : QDialog(parent), m_pFaces(WithId(new QListWidget, kFaceListId)),
      m_pWidthEdit(WithId(new QLineEdit, kWidthEditId)), m_pHeightEdit(WithId(new QLineEdit, kHeightEditId)),
      m_pBold(WithId(new QCheckBox(QStringLiteral("ﾎﾞｰﾙﾄﾞ(&B)")), kBoldId)),
      m_pItalic(WithId(new QCheckBox(QStringLiteral("ｲﾀﾘｯｸ(&I)")), kItalicId))
{
    setModal(true);
    setWindowTitle(QStringLiteral("フォントの指定"));
    auto* size = new QGroupBox(QStringLiteral("ｻｲｽﾞ"));
    auto* sizeLayout = new QGridLayout(size);
    sizeLayout->addWidget(LabelFor(QStringLiteral("幅[mm](&W)"), m_pWidthEdit), 0, 0);
    sizeLayout->addWidget(m_pWidthEdit, 0, 1);
    sizeLayout->addWidget(LabelFor(QStringLiteral("高さ[mm](&H)"), m_pHeightEdit), 1, 0);
    sizeLayout->addWidget(m_pHeightEdit, 1, 1);
    auto* style = new QGroupBox(QStringLiteral("ｽﾀｲﾙ"));
    auto* styleLayout = new QVBoxLayout(style);
    styleLayout->addWidget(m_pBold);
    styleLayout->addWidget(m_pItalic);

    auto* ok = WithId(new QPushButton(QStringLiteral("OK")), IDOK);
    ok->setDefault(true);
    auto* cancel = WithId(new QPushButton(QStringLiteral("ｷｬﾝｾﾙ")), IDCANCEL);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* layout = new QGridLayout(this);
    layout->addWidget(LabelFor(QStringLiteral("ﾌｫﾝﾄ名(&F):"), m_pFaces), 0, 0);
    layout->addWidget(m_pFaces, 1, 0, 2, 1);
    layout->addWidget(size, 1, 1);
    layout->addWidget(style, 2, 1);
    layout->addLayout(buttons, 1, 2, 2, 1);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The selection, not the current item: focus alone moves the current item.
    connect(m_pFaces, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> chosen = m_pFaces->selectedItems();
        m_working.FaceName = chosen.isEmpty() ? std::string() : chosen.front()->text().toStdString();
    });
    // textEdited fires for typing but not for setText, so filling the fields does not change the
    // stored sizes. A width of 2.6 shows as "3" and stays 2.6 unless the user types in the field.
    connect(m_pWidthEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_working.TextWidth = typedSize(text); });
    connect(m_pHeightEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_working.TextHeight = typedSize(text); });
    connect(m_pBold, &QCheckBox::clicked, this, [this] {
        // The stored number decides, not the box: a record with 2 here shows a tick, the first
        // click stores 0 and the next one 1. setChecked then brings the box in line; it does not
        // emit clicked, so the handler is not entered again.
        m_nBold = m_nBold ? 0 : 1;
        m_pBold->setChecked(m_nBold != 0);
        m_working.Bold = m_nBold;
    });
    connect(m_pItalic, &QCheckBox::clicked, this, [this] {
        m_nItalic = m_nItalic ? 0 : 1;
        m_pItalic->setChecked(m_nItalic != 0);
        m_working.Italic = m_nItalic;
    });
}

void CFontChoiceDlg::SetRoomData(CRoomData* record)
{
    if (!record)
        return;
    m_pEdited = record;
    m_working = *record;
}

void CFontChoiceDlg::showEvent(QShowEvent* event)
{
    // Showing a hidden dialog again must not refill the controls, as the fields would lose what
    // the user typed, down to the rounding.
    if (!m_bInitialised) {
        m_bInitialised = true;
        initialise();
    }
    QDialog::showEvent(event);
}

void CFontChoiceDlg::initialise()
{
    fillFaceList();
    m_pWidthEdit->setText(QString::asprintf("%.0f", m_working.TextWidth));
    m_pHeightEdit->setText(QString::asprintf("%.0f", m_working.TextHeight));
    m_nBold = m_working.Bold;
    m_nItalic = m_working.Italic;
    m_pBold->setChecked(m_nBold != 0);
    m_pItalic->setChecked(m_nItalic != 0);
}

// A leading "@" marks a vertical face. A filter that is neither of the two constants tested here
// lets every face through.
bool CFontChoiceDlg::passesFilter(const QString& face) const
{
    if (m_nFaceFilter == kVerticalFaces)
        return face.startsWith(kVerticalMark);
    if (m_nFaceFilter == kHorizontalFaces)
        return !face.startsWith(kVerticalMark);
    return true;
}

// A record whose face is not listed shows no selection and keeps its face.
void CFontChoiceDlg::fillFaceList()
{
    const std::string face = m_working.FaceName;
    // Clearing and selecting would otherwise run the selection handler, which would empty FaceName
    // when the record's face is not in the list.
    QSignalBlocker blocker(m_pFaces);
    m_pFaces->clear();
    // Faces are added in the order of the two lists, those from Faces(false) first.
    for (const QString& candidate : TextFaceNames::Faces(false) + TextFaceNames::Faces(true))
        if (passesFilter(candidate))
            m_pFaces->addItem(candidate);
    const QList<QListWidgetItem*> found = m_pFaces->findItems(QString::fromStdString(face), Qt::MatchExactly);
    m_pFaces->clearSelection();
    // Making the item current also selects it; with the signals blocked this leaves FaceName
    // alone.
    if (!found.isEmpty())
        m_pFaces->setCurrentItem(found.front());
}

void CFontChoiceDlg::accept()
{
    // Without a record OK still closes the dialog, and the edits can be read only through
    // GetWorkingData.
    if (m_pEdited)
        *m_pEdited = m_working;
    QDialog::accept();
}
