/*
 * Edits a copy of a stair's values: the host stores them with SetValues, shows them with Refresh
 * and fetches them with GetValues. Each control writes its own field of m_values as soon as the
 * user changes it, so the values are current without a final collecting step. Lengths are checked
 * both when typed and on Refresh, so a bad one gives way to its default. The arrow position also
 * governs the titles of the two text groups and the picture.
 */
#include "CStairPage.h"

#include "CRadioGroupBox.h"
#include "CStairPictures.h"
#include "DialogControls.h"
#include "TypedNumber.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace DialogControls;

namespace {

const QString kTailTitle = QStringLiteral("矢印元文字表記");
const QString kHeadTitle = QStringLiteral("矢印先端文字表記");

QString lengthText(double value)
{
    return QString::asprintf("%.3f", value);
}

// Zero and negative lengths fail, kLongest itself passes, and a NaN fails because its comparisons
// are false.
bool isStairLength(double value)
{
    return value > 0.0 && value <= CStairPage::kLongest;
}

} // namespace

// The edits stay empty and the picture blank until the first Refresh. The titles given here to the
// two text groups last only until then, as showArrowPosition sets both anew.
CStairPage::CStairPage(QWidget* parent)
    : QWidget(parent), m_pWidthEdit(WithId(new QLineEdit, kWidthEditId)),
      m_pDistanceEdit(WithId(new QLineEdit, kDistanceEditId)),
      m_pArrowCheck(new QCheckBox(QStringLiteral("矢印表示"))),
      m_pStartMarks(new CRadioGroupBox(QStringLiteral("有無及び方向"),
                                       {QStringLiteral("正面"), QStringLiteral("左"), QStringLiteral("右")},
                                       kFirstStartMarkId)),
      m_pEndMarks(new CRadioGroupBox(QStringLiteral("有無及び方向"),
                                     {QStringLiteral("正面"), QStringLiteral("左"), QStringLiteral("右")},
                                     kFirstEndMarkId)),
      m_pArrowPositions(new CRadioGroupBox(
          QString(), {QStringLiteral("階段作成開始位置に配置"), QStringLiteral("階段指定終了位置に配置")},
          kArrowAtStartId)),
      m_pTailTexts(new CRadioGroupBox(
          kTailTitle, {QStringLiteral("なし"), QStringLiteral("ＵＰ"), QStringLiteral("ＤＮ")},
          kFirstTailTextId)),
      m_pHeadTexts(new CRadioGroupBox(
          QStringLiteral("矢印先文字表記"),
          {QStringLiteral("なし"), QStringLiteral("ＤＮ"), QStringLiteral("ＵＰ")}, kHeadNoneId)),
      m_pPicture(new QLabel)
{
    buildControls();
    connectControls();
}

void CStairPage::buildControls()
{
    // The head's choices are listed none, down, up, but numbered none, up, down.
    const QList<QRadioButton*> heads = m_pHeadTexts->findChildren<QRadioButton*>();
    // Relies on findChildren giving the buttons in the order of the texts passed to the group:
    // index 1 is ＤＮ and index 2 is ＵＰ. The ids run the other way, 1839 for up and 1840 for down,
    // so they have to be set one by one. The stored headText is the index and not the id, so 1
    // means down.
    CActDialog::SetControlId(heads[1], kHeadDownId);
    CActDialog::SetControlId(heads[2], kHeadUpId);
    CActDialog::SetControlId(m_pArrowCheck, kArrowCheckId);
    CActDialog::SetControlId(m_pPicture, kPictureId);
    CActDialog::SetControlId(m_pTailTexts, kTailGroupId);
    CActDialog::SetControlId(m_pHeadTexts, kHeadGroupId);

    auto* arrow = new QGroupBox(QStringLiteral("矢印及び昇降口"));
    CActDialog::SetControlId(arrow, kArrowGroupId);
    auto* arrowLayout = new QGridLayout(arrow);
    arrowLayout->addWidget(m_pArrowCheck, 0, 0, 1, 2);
    arrowLayout->addWidget(m_pStartMarks, 1, 0);
    arrowLayout->addWidget(m_pEndMarks, 1, 1);
    arrowLayout->addWidget(m_pArrowPositions, 2, 0);
    auto* picture = new QWidget;
    auto* pictureLayout = new QVBoxLayout(picture);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(m_pPicture);
    pictureLayout->addWidget(new QLabel(QStringLiteral("階段指定方向")));
    arrowLayout->addWidget(picture, 2, 1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Labelled(QStringLiteral("階段幅"), m_pWidthEdit, QStringLiteral("mm")), 0, 0);
    layout->addWidget(Labelled(QStringLiteral("階段－文字との間隔"), m_pDistanceEdit, QStringLiteral("mm")),
                      0, 1);
    layout->addWidget(arrow, 1, 0, 1, 2);
    layout->addWidget(m_pTailTexts, 2, 0);
    layout->addWidget(m_pHeadTexts, 2, 1);
}

void CStairPage::connectControls()
{
    // textEdited comes only from the user's typing, so the setText calls in Refresh do not come
    // back here. The edit is not rewritten while typing: "0" stores 910 at once but stays visible
    // until the edit is left, which then shows "910.000".
    connect(m_pWidthEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_values.width = TypedLength(text, kDefaultWidth); });
    connect(m_pDistanceEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_values.distance = TypedLength(text, kDefaultDistance); });
    // Leaving an edit shows the value the page keeps.
    connect(m_pWidthEdit, &QLineEdit::editingFinished, this,
            [this] { m_pWidthEdit->setText(lengthText(m_values.width)); });
    connect(m_pDistanceEdit, &QLineEdit::editingFinished, this,
            [this] { m_pDistanceEdit->setText(lengthText(m_values.distance)); });
    // The value is what gets toggled, and the box is then set from it, so the two agree whatever
    // state Qt gave the box on the click. setChecked does not emit clicked, so this does not call
    // itself again.
    connect(m_pArrowCheck, &QCheckBox::clicked, this, [this] {
        m_values.arrow = m_values.arrow ? 0 : 1;
        m_pArrowCheck->setChecked(m_values.arrow != 0);
    });
    connect(m_pStartMarks, &CRadioGroupBox::choiceClicked, this,
            [this](int index) { m_values.startMark = index; });
    connect(m_pEndMarks, &CRadioGroupBox::choiceClicked, this,
            [this](int index) { m_values.endMark = index; });
    connect(m_pTailTexts, &CRadioGroupBox::choiceClicked, this,
            [this](int index) { m_values.tailText = index; });
    connect(m_pHeadTexts, &CRadioGroupBox::choiceClicked, this,
            [this](int index) { m_values.headText = index; });
    // Besides storing the choice, this one has to redo the titles and the picture, which depend on
    // it.
    connect(m_pArrowPositions, &CRadioGroupBox::choiceClicked, this, [this](int index) {
        m_values.arrowPosition = index;
        showArrowPosition();
    });
}

double CStairPage::TypedLength(const QString& text, double fallback)
{
    const std::optional<double> value = FiniteNumber(text);
    // With a fallback of 910, "1200" gives 1200 and "100000" is still kept, while "0", "-5",
    // "100001" and a text without a finite number give 910.
    return value && isStairLength(*value) ? *value : fallback;
}

void CStairPage::CreatePage(QWidget* parent)
{
    setParent(parent, Qt::Widget);
}

// Only stores the values: nothing is checked or shown until Refresh is called.
void CStairPage::SetValues(const StairPageValues& values)
{
    m_values = values;
}

void CStairPage::SetWidthReadOnly(bool readOnly)
{
    m_pWidthEdit->setReadOnly(readOnly);
}

// Corrects the stored lengths before showing them, so GetValues afterwards returns the default and
// not the unusable number it was given.
void CStairPage::Refresh()
{
    if (!isStairLength(m_values.width))
        m_values.width = kDefaultWidth;
    if (!isStairLength(m_values.distance))
        m_values.distance = kDefaultDistance;
    // Only the shown text is rounded to three decimals: a width of 910.12345 reads "910.123" but
    // stays exact in m_values unless the user edits it.
    m_pWidthEdit->setText(lengthText(m_values.width));
    m_pDistanceEdit->setText(lengthText(m_values.distance));
    m_pArrowCheck->setChecked(m_values.arrow != 0);
    m_pStartMarks->SetIndex(m_values.startMark);
    m_pEndMarks->SetIndex(m_values.endMark);
    m_pTailTexts->SetIndex(m_values.tailText);
    m_pHeadTexts->SetIndex(m_values.headText);
    showArrowPosition();
}

// The two text groups swap their titles with the arrow's head, and the
// picture shows where the head goes.
void CStairPage::showArrowPosition()
{
    // Any position other than 0 counts as the end, and the radio group is set to match; the stored
    // number itself is left as it is.
    const bool headAtStart = m_values.arrowPosition == 0;
    m_pArrowPositions->SetIndex(headAtStart ? 0 : 1);
    // Only the titles change places. The first group goes on writing tailText and the second
    // headText, so each field stays with its group even when the title names the other end of the
    // arrow.
    m_pTailTexts->setTitle(headAtStart ? kHeadTitle : kTailTitle);
    m_pHeadTexts->setTitle(headAtStart ? kTailTitle : kHeadTitle);
    const int picture = headAtStart ? CStairPictures::kArrowAtStart : CStairPictures::kArrowAtEnd;
    const QPixmap drawn = QPixmap::fromImage(CStairPictures::Draw(picture));
    m_pPicture->setPixmap(drawn);
    // Fixes the label to the picture's size, so the layout neither stretches nor crops it.
    m_pPicture->setFixedSize(drawn.size());
}
