#pragma once

#include "CDialogModelServices.h"
#include "CPlotApp.h"
#include "CRegistryStore.h"
#include "ModalDialogs.h"
#include "ModelServices.h"
#include "TempDir.h"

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
// The action must end the run (accept, reject or a button); a dialog that does
// not open, or stays open, fails the test within the deadline and is closed.
template <class Dialog> void WhenModal(std::function<void(Dialog&)> action)
{
    ModalDialogs::WhenModal<Dialog>(std::move(action), 0);
}
