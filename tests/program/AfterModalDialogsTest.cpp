#include "CAfterModalDialogs.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Work that comes while a modal dialog runs waits until the dialog has closed
// and the code that ran it has its answer, then runs in the order it came;
// without a dialog it runs at once.
TEST(CAfterModalDialogs, WorkWaitsForTheModalDialogAndItsCallerThenRunsInOrder)
{
    CAfterModalDialogs after;
    std::vector<std::string> ran;
    bool answered = false;
    after.Run([&] { ran.push_back("without a dialog"); });
    EXPECT_EQ(ran, std::vector<std::string>{"without a dialog"});

    // The dialog runs from inside the main event loop, as in the program, so
    // its own loop unwinding is not taken for the main one.
    QDialog dialog;
    size_t ranDuringTheDialog = 0;
    QEventLoop mainLoop;
    QTimer::singleShot(0, &mainLoop, [&] {
        QTimer::singleShot(0, &dialog, [&] {
            after.Run([&] { ran.push_back(answered ? "first" : "first, before the answer"); });
            after.Run([&] { ran.push_back("second"); });
            QTimer::singleShot(300, &dialog, [&] {
                ranDuringTheDialog = ran.size();
                dialog.accept();
            });
        });
        dialog.exec();
        answered = true;
        mainLoop.quit();
    });
    mainLoop.exec();
    EXPECT_EQ(ranDuringTheDialog, 1u) << "work ran over the open dialog";

    QDeadlineTimer deadline(10000);
    while (ran.size() < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ran, (std::vector<std::string>{"without a dialog", "first", "second"}));
}
