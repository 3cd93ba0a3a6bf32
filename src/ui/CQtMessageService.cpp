#include "CQtMessageService.h"

#include "MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kAnswerProperty = "answer";

struct ButtonSpec {
    const char* label;
    QMessageBox::ButtonRole role;
    int answer;
};

std::vector<ButtonSpec> ButtonsOf(unsigned style)
{
    const ButtonSpec ok{"OK", QMessageBox::AcceptRole, IDOK};
    const ButtonSpec cancel{"キャンセル", QMessageBox::RejectRole, IDCANCEL};
    const ButtonSpec yes{"はい(&Y)", QMessageBox::YesRole, IDYES};
    const ButtonSpec no{"いいえ(&N)", QMessageBox::NoRole, IDNO};
    switch (style & MB_BUTTONMASK) {
    case MB_OKCANCEL:
        return {ok, cancel};
    case MB_YESNOCANCEL:
        return {yes, no, cancel};
    case MB_YESNO:
        return {yes, no};
    default:
        return {ok};
    }
}

QMessageBox::Icon IconOf(unsigned style)
{
    switch (style & MB_ICONMASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

bool isTransient(const QWidget& window)
{
    const Qt::WindowType type = window.windowType();
    return type == Qt::SplashScreen || type == Qt::Popup || type == Qt::ToolTip ||
           window.testAttribute(Qt::WA_DeleteOnClose);
}

// The widest a box's text may grow: the toolkit's own ceiling for a message
// box on a screen of that width, less room for the icon and the margins.
int widestTextOn(const QScreen* screen)
{
    constexpr int kIconAndMargins = 120;
    const int screenWidth = screen ? screen->availableGeometry().width() : 1024;
    const int ceiling = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
    return ceiling - kIconAndMargins;
}

// Japanese has no spaces to break at: a line a little wider than the box the
// toolkit prefers breaks before its last characters, which then stand alone.
// A line that fits on the screen gets a box wide enough to keep it whole.
void keepLinesWhole(QMessageBox& box, const QString& text)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Slack for the rounding of the layout, which would still break the line.
    widest += metrics.averageCharWidth();
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    if (widest <= widestTextOn(screen))
        label->setMinimumWidth(widest);
}

} // namespace

std::unique_ptr<QMessageBox> CQtMessageService::BuildBox(const std::string& text, const std::string& caption,
                                                         unsigned style, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QString::fromStdString(caption));
    box->setText(QString::fromStdString(text));
    keepLinesWhole(*box, box->text());
    box->setIcon(IconOf(style));
    const int defaultAnswer = DefaultAnswer(style);
    for (const ButtonSpec& spec : ButtonsOf(style)) {
        QPushButton* button = box->addButton(QString::fromUtf8(spec.label), spec.role);
        button->setProperty(kAnswerProperty, spec.answer);
        if (spec.answer == defaultAnswer)
            box->setDefaultButton(button);
        // Escape answers like the cancel button, or like OK where OK is alone.
        if (spec.answer == IDCANCEL || (style & MB_BUTTONMASK) == MB_OK)
            box->setEscapeButton(button);
    }
    return box;
}

int CQtMessageService::AnswerOf(const QAbstractButton* button)
{
    if (!button)
        return IDCANCEL;
    const QVariant answer = button->property(kAnswerProperty);
    return answer.isValid() ? answer.toInt() : IDCANCEL;
}

QWidget* CQtMessageService::LastingOwner(QWidget* preferred)
{
    QWidget* window = preferred ? preferred->window() : QApplication::activeWindow();
    while (window && isTransient(*window)) {
        QWidget* owner = window->parentWidget();
        window = owner ? owner->window() : nullptr;
    }
    return window;
}

int CQtMessageService::Show(const std::string& text, const std::string& caption, unsigned style)
{
    std::unique_ptr<QMessageBox> box = BuildBox(text, caption, style, LastingOwner(m_parent));
    const QPointer<QMessageBox> stillThere(box.get());
    box->exec();
    if (!stillThere) {
        // Its owner took it along: nothing is left to read or delete.
        static_cast<void>(box.release());
        return DefaultAnswer(style);
    }
    const QAbstractButton* clicked = box->clickedButton();
    // A box closed without a button (no escape button) gives its default answer.
    return clicked ? AnswerOf(clicked) : DefaultAnswer(style);
}
