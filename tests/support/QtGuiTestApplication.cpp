#include <QGuiApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Fonts, images and paint devices need an application object; one lives for the
// whole run of a test program that adds this file to its sources.
class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override { m_application = std::make_unique<QGuiApplication>(m_argc, m_argv); }
    void TearDown() override { m_application.reset(); }

private:
    int m_argc = 1;
    char m_name[8] = "kvtest";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

testing::Environment* const environment = testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
