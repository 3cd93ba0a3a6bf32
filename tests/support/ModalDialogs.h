#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

// Answers the modal dialogs that the code under test runs with exec(). Every
// wait has a deadline: a dialog that does not open in time, or stays open after
// it was answered, fails the test saying which dialog it was, and every modal
// window still open is closed, so that the code waiting in exec() returns and
// the test ends instead of hanging.
namespace ModalDialogs {

// Long enough for a dialog to open on a loaded machine under the sanitizers.
constexpr std::chrono::milliseconds kDeadline{10000};

// The class and title of a modal window, for failure messages.
inline std::string Describe(const QWidget* window)
{
    if (!window)
        return "none";
    return std::string(window->metaObject()->className()) + " \"" + window->windowTitle().toStdString() +
           "\"";
}

// Closes every modal window, the topmost first; a dialog is rejected.
inline void CloseAll()
{
    // A window that refuses to close would otherwise be tried for ever.
    for (int tries = 0; tries < 16; ++tries) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        // Hiding a dialog ends its exec() even where reject() is overridden.
        if (QApplication::activeModalWidget() == modal)
            modal->hide();
    }
}

// Fails the test with the message and closes every modal window.
inline void Fail(const std::string& message)
{
    ADD_FAILURE() << message << "; open modal window: " << Describe(QApplication::activeModalWidget());
    CloseAll();
}

// After the action answered it, the dialog must close before the deadline.
template <class Dialog>
void ExpectClosed(QPointer<Dialog> dialog, const std::string& what, QDeadlineTimer deadline)
{
    QTimer::singleShot(10, [=] {
        if (!dialog || !dialog->isVisible())
            return;
        if (deadline.hasExpired())
            Fail("the " + what + " stayed open after it was answered");
        else
            ExpectClosed(dialog, what, deadline);
    });
}

// The full name of the test that runs now; empty between tests.
inline std::string CurrentTest()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    return test ? std::string(test->test_suite_name()) + "." + test->name() : std::string();
}

// Polls every `interval` ms for the modal dialog of the type.
template <class Dialog>
void Await(std::function<void(Dialog&)> action, std::string what, QDeadlineTimer deadline, int interval,
           std::string test)
{
    QTimer::singleShot(interval, [=] {
        // A later test's dialog is not the one waited for.
        if (CurrentTest() != test) {
            ADD_FAILURE() << test << " ended before its " << what << " opened";
            return;
        }
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            QPointer<Dialog> shown(dialog);
            action(*dialog);
            ExpectClosed(shown, what, QDeadlineTimer(kDeadline));
        } else if (deadline.hasExpired()) {
            Fail("no " + what + " opened within " + std::to_string(kDeadline.count() / 1000) + " s");
        } else {
            Await(action, what, deadline, interval, test);
        }
    });
}

// Runs the action on the modal dialog of the type once it is open. The action
// answers it (accept, reject or a button); `what` names the dialog in failures.
template <class Dialog>
void WhenModal(const std::string& what, std::function<void(Dialog&)> action, int interval = 10)
{
    Await(std::move(action), what, QDeadlineTimer(kDeadline), interval, CurrentTest());
}

// The same, naming the dialog by its class.
template <class Dialog> void WhenModal(std::function<void(Dialog&)> action, int interval = 10)
{
    WhenModal<Dialog>(Dialog::staticMetaObject.className(), std::move(action), interval);
}

// Chooses the file in an open file dialog as a user does: its path typed into
// the name field, then OK. (QFileDialog::selectFile leaves the field alone
// while it has the focus, and OK then only opens the folder.)
inline void ChooseFile(QFileDialog& dialog, const QString& path)
{
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->setText(path);
    else
        dialog.selectFile(path);
    QMetaObject::invokeMethod(&dialog, &QDialog::accept);
}

} // namespace ModalDialogs
