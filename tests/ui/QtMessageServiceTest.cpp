#include "CQtMessageService.h"
#include "MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

QStringList Labels(const QMessageBox& box)
{
    QStringList labels;
    for (const QAbstractButton* button : box.buttons())
        labels.append(button->text());
    labels.sort();
    return labels;
}

} // namespace

TEST(QtMessageService, BoxesCarryTheStylesButtonsIconAndDefault)
{
    struct Case {
        unsigned style;
        QStringList labels;
        QMessageBox::Icon icon;
        int defaultAnswer;
        int escapeAnswer; // 0: Escape does nothing
    };
    const Case cases[] = {
        {MB_OK, {"OK"}, QMessageBox::NoIcon, IDOK, IDOK},
        {MB_OK | MB_ICONSTOP, {"OK"}, QMessageBox::Critical, IDOK, IDOK},
        {MB_OKCANCEL | MB_ICONINFORMATION, {"OK", "キャンセル"}, QMessageBox::Information, IDOK, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2,
         {"いいえ(&N)", "はい(&Y)"},
         QMessageBox::Question,
         IDNO,
         0},
        {MB_YESNOCANCEL | MB_ICONEXCLAMATION | MB_DEFBUTTON3,
         {"いいえ(&N)", "キャンセル", "はい(&Y)"},
         QMessageBox::Warning,
         IDCANCEL,
         IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        auto box = CQtMessageService::BuildBox("本文", "Kalvento3", c.style, nullptr);
        QStringList expected = c.labels;
        expected.sort();
        EXPECT_EQ(Labels(*box), expected);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->text(), "本文");
        EXPECT_EQ(box->windowTitle(), "Kalvento3");
        EXPECT_EQ(CQtMessageService::AnswerOf(box->defaultButton()), c.defaultAnswer);
        if (c.escapeAnswer == 0)
            EXPECT_EQ(box->escapeButton(), nullptr);
        else
            EXPECT_EQ(CQtMessageService::AnswerOf(box->escapeButton()), c.escapeAnswer);
    }
}

TEST(QtMessageService, ShowReturnsTheAnswerOfTheButtonPressed)
{
    CQtMessageService service;
    // Presses the box's "No" once it is up.
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* button : box->buttons())
            if (CQtMessageService::AnswerOf(button) == IDNO)
                button->click();
    });
    EXPECT_EQ(service.Show("保存しますか?", "Kalvento3", MB_YESNOCANCEL | MB_ICONQUESTION), IDNO);
}
