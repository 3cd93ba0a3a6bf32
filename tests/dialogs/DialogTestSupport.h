#pragma once

#include "CDialogModelServices.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "ModelServices.h"
#include "TempDir.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// An application object over a temporary registry file and folders.
class TestPlotApp {
public:
    TestPlotApp()
        : m_store(m_temp.file("registry.txt")),
          m_app({(m_temp.path() / "user").string() + "/", (m_temp.path() / "program").string() + "/"},
                &m_store)
    {
    }
    CPlotApp& App() { return m_app; }

private:
    TempDir m_temp;
    CRegistryStore m_store;
    CPlotApp m_app;
};

// Installs the dialog layer's services for the model while it lives.
class InstalledServices {
public:
    InstalledServices() { ModelServices::Install(&m_services); }
    ~InstalledServices() { ModelServices::Install(nullptr); }
    InstalledServices(const InstalledServices&) = delete;
    InstalledServices& operator=(const InstalledServices&) = delete;

private:
    CDialogModelServices m_services;
};

// Runs the action on the modal dialog of type Dialog once its run has begun.
// The action must end the run (accept, reject or a button).
template <class Dialog> void WhenModal(std::function<void(Dialog&)> action)
{
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "no modal dialog of the expected type";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        action(*dialog);
    });
}
