#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Images and fonts need an application object; one lives for the whole test run.
class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override { m_application = std::make_unique<QGuiApplication>(m_argc, m_argv); }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[8] = "cells";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
