/*
 * Exercises the hand-over of drawing paths from a second start of the program to the one already
 * running, from the message bytes up to two real processes. The message tests call the encoder,
 * the decoder and the header check directly, without a socket. The socket tests listen in the
 * test's own thread and put the client on a worker thread, so that thread must keep running events
 * until the client's future is ready. The last test starts the built program twice with one
 * environment and expects the second to end while the first runs on.
 */
#include "CInstanceHandOver.h"
#include "CPlotDoc.h"
#include "PlanWorkbench.h"
#include "ProgramRunner.h"
#include "TempDir.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace ProgramRunner;

namespace {

// Runs this thread's events until the condition holds or the time is up.
template <typename Condition> bool waitFor(Condition condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // The condition is tested before the clock, so one that already holds returns true without any
    // event being run, and even a timeout of 0 gets one test.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // This handles what is pending for at most 20 ms and does not wait for new events; the
        // short sleep after it keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Builds a message by hand: eight bytes of tag, four bytes of big-endian length, then the payload.
// The length is a separate argument so that a test can announce a size the payload does not have.
QByteArray withHeader(const QByteArray& payload, quint32 announced)
{
    char size[4];
    qToBigEndian<quint32>(announced, size);
    return QByteArray("KV3OPEN1") + QByteArray(size, 4) + payload;
}

// Waits for the future while the server in this thread answers.
template <typename T> T served(std::future<T>& result)
{
    // Polls with a zero wait because blocking here would stop the server that the worker is
    // waiting for. The 20 seconds exceed the clients' own timeouts of at most a few seconds each.
    // If they run out, the check fails but get() below still blocks until the worker ends.
    EXPECT_TRUE(waitFor([&] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; },
                        20000));
    return result.get();
}

// The raw bytes sent as a stranger would; what came back before the line closed.
QByteArray answerTo(const QString& name, const QByteArray& message)
{
    // The socket is created and used on the calling worker thread; its waitFor functions do their
    // own waiting, so that thread needs no event loop.
    QLocalSocket socket;
    socket.connectToServer(name);
    // A failed connection gets a text of its own, since an empty result is what the tests take as
    // a refusal.
    if (!socket.waitForConnected(3000))
        return "not connected";
    socket.write(message);
    socket.waitForBytesWritten(3000);
    QByteArray answer;
    // Ends when the other side closes the line or when 1.5 seconds pass without new bytes.
    while (socket.waitForReadyRead(1500))
        answer.append(socket.readAll());
    return answer;
}

// The order of the members matters: m_handOver is declared last and so destroyed first, while
// m_received, which its callback fills, and the folder holding its socket still exist.
class InstanceHandOverTest : public testing::Test {
protected:
    QString socketPath() const { return QString::fromStdString(m_folder.file("socket").string()); }

    TempDir m_folder;
    // One entry for each call of the callback, so a message delivered twice would show as two
    // entries.
    std::vector<std::vector<std::string>> m_received;
    CInstanceHandOver m_handOver{
        [this](const std::vector<std::string>& paths) { m_received.push_back(paths); }};
};

} // namespace

TEST(InstanceHandOverMessage, PathsSurviveTheRoundTripAndBadMessagesAreRefused)
{
    const std::vector<std::string> paths = {"/home/user/plan.ZCG", "/home/user/図面 一階.ZCH"};
    EXPECT_EQ(CInstanceHandOver::DecodeMessage(CInstanceHandOver::EncodeMessage(paths)), paths);

    // The explicit lengths keep the closing zero in the payload: QByteArray("plan.ZCG\0", 9) holds
    // eight characters and the zero, whereas without the 9 it would stop before it. In "a shorter
    // length" three bytes follow a header announcing two; in "a longer length" the same three
    // follow one announcing four.
    const struct {
        const char* what;
        QByteArray message;
    } refused[] = {
        {"nothing", QByteArray()},
        {"no path", withHeader("", 0)},
        {"another header", QByteArray("KV3OPEN2") + withHeader("/a\0", 3).mid(8)},
        {"a relative path", withHeader(QByteArray("plan.ZCG\0", 9), 9)},
        {"an empty path", withHeader(QByteArray("/a\0\0", 4), 4)},
        {"no closing zero", withHeader("/a", 2)},
        {"not UTF-8", withHeader(QByteArray("/\xff\xfe.ZCG\0", 8), 8)},
        {"a shorter length", withHeader(QByteArray("/a\0", 3), 2)},
        {"a longer length", withHeader(QByteArray("/a\0", 3), 4)},
        {"over the bound", withHeader(QByteArray(CInstanceHandOver::kMaxMessageSize, '/') + '\0',
                                      CInstanceHandOver::kMaxMessageSize + 1)},
    };
    for (const auto& message : refused)
        EXPECT_FALSE(CInstanceHandOver::DecodeMessage(message.message)) << message.what;
    // Paths too long for one message are not sent at all.
    EXPECT_TRUE(CInstanceHandOver::EncodeMessage({"/" + std::string(CInstanceHandOver::kMaxMessageSize, 'a')})
                    .isEmpty());
}

// The socket reader decides from the header alone: a message announcing more
// than the bound is refused before its bytes are waited for.
TEST(InstanceHandOverMessage, TheHeaderDecidesWhetherToWaitForTheRest)
{
    using Reception = CInstanceHandOver::Reception;
    // Eight bytes of tag and four of length, as withHeader() writes them.
    constexpr qsizetype kHeaderSize = 12;
    // The bound covers the whole message, header included. Announcing exactly this many bytes is
    // still waited for, one more is refused.
    const quint32 largestPayload = CInstanceHandOver::kMaxMessageSize - kHeaderSize;
    const QByteArray whole = CInstanceHandOver::EncodeMessage({"/a.ZCG"});
    // Receive() only tells whether to go on reading. Surplus bytes still count as Complete here,
    // while DecodeMessage() refuses a payload longer than announced, so a complete message must
    // still be decoded before its paths are used.
    const struct {
        const char* what;
        QByteArray received;
        Reception expected;
    } cases[] = {
        {"nothing yet", QByteArray(), Reception::Incomplete},
        {"part of the header", whole.left(kHeaderSize - 1), Reception::Incomplete},
        {"a header at the bound", withHeader("/", largestPayload), Reception::Incomplete},
        {"a header one byte over the bound", withHeader("", largestPayload + 1), Reception::Refused},
        {"a header announcing 4 GiB", withHeader("", 0xFFFFFFFFu), Reception::Refused},
        {"another header", QByteArray("KV3OPEN2") + whole.mid(8), Reception::Refused},
        {"part of a message", whole.chopped(1), Reception::Incomplete},
        {"a whole message", whole, Reception::Complete},
        {"more than announced", whole + "/b", Reception::Complete},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(CInstanceHandOver::Receive(entry.received), entry.expected) << entry.what;
}

TEST(InstanceHandOverName, OtherSettingsOrAnotherDisplayGiveAnotherName)
{
    // Two starts can meet only if both work out the same name from the same settings and display,
    // so the name must not depend on anything that differs between processes.
    const QString name = CInstanceHandOver::ServerName("/home/a/.config/Kalvento3/registry", ":0");
    EXPECT_EQ(name, CInstanceHandOver::ServerName("/home/a/.config/Kalvento3/registry", ":0"));
    EXPECT_NE(name, CInstanceHandOver::ServerName("/tmp/test/registry.txt", ":0"));
    EXPECT_NE(name, CInstanceHandOver::ServerName("/home/a/.config/Kalvento3/registry", ":1"));
    // Only letters, digits and dashes: a plain file name in the runtime folder.
    EXPECT_TRUE(QRegularExpression("^[a-z0-9-]+$").match(name).hasMatch()) << name.toStdString();
}

TEST_F(InstanceHandOverTest, TheRunningProgramTakesPathsAndAcknowledgesThem)
{
    // Listening comes before the client starts, as SendToRunning() fails when nobody answers on
    // the name.
    ASSERT_TRUE(m_handOver.Listen(socketPath()));
    const std::vector<std::string> paths = {"/home/user/plan.ZCG"};
    auto sent = std::async(std::launch::async,
                           [&] { return CInstanceHandOver::SendToRunning(socketPath(), paths, 3000); });
    EXPECT_TRUE(served(sent));
    // The acknowledgement may reach the sender before the callback has run, so the delivery is
    // waited for separately.
    ASSERT_TRUE(waitFor([&] { return !m_received.empty(); }, 5000));
    EXPECT_EQ(m_received, std::vector<std::vector<std::string>>{paths});
}

TEST_F(InstanceHandOverTest, ABadOrOversizedMessageGetsNoAnswerAndOpensNothing)
{
    ASSERT_TRUE(m_handOver.Listen(socketPath()));
    // The rows fail at different points: the first has a valid header but a path that is not
    // absolute, the second differs from the tag in its first eight bytes, and the third announces
    // 1 GiB with two bytes behind it.
    const struct {
        const char* what;
        QByteArray message;
    } refused[] = {
        {"a relative path", withHeader(QByteArray("plan.ZCG\0", 9), 9)},
        {"garbage", QByteArray("open /etc/passwd; rm -rf ~\n")},
        {"a huge announced size", withHeader("/a", 1u << 30)},
    };
    for (const auto& message : refused) {
        // The lambda holds the loop variable by reference, which works because served() waits for
        // it within the same round.
        auto answer = std::async(std::launch::async, [&] { return answerTo(socketPath(), message.message); });
        EXPECT_EQ(served(answer), QByteArray()) << message.what;
    }
    // One more pass of events, so that a callback still queued would show up in m_received before
    // it is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_received.empty());
}

// Where the socket's folder is shared, the user id the kernel gives for the
// other end keeps the two programs apart, whichever end asks.
TEST_F(InstanceHandOverTest, NoPathsPassBetweenProgramsOfDifferentUsers)
{
    // The lookup stands in for asking the kernel, so no second account is needed. An empty result
    // must be treated like a foreign user, not like the own one.
    const struct {
        const char* what;
        CInstanceHandOver::PeerUserLookup peerUser;
    } strangers[] = {
        {"another user", [](qintptr) { return std::optional<uid_t>(getuid() + 1); }},
        {"a user that cannot be told", [](qintptr) { return std::optional<uid_t>(); }},
    };
    const std::vector<std::string> paths = {"/home/user/plan.ZCG"};
    ASSERT_TRUE(m_handOver.Listen(socketPath()));
    int count = 0;
    for (const auto& stranger : strangers) {
        // The running program takes nothing from the stranger.
        std::vector<std::vector<std::string>> taken;
        // Only the listening side gets the substitute lookup here; the sender keeps the default,
        // so a false result comes from the server withholding its acknowledgement.
        CInstanceHandOver guarded([&](const std::vector<std::string>& opened) { taken.push_back(opened); },
                                  stranger.peerUser);
        // A fresh name in each round, "guarded1" and then "guarded2", keeps the rounds from
        // sharing a socket.
        const QString guardedName =
            QString::fromStdString(m_folder.file("guarded" + std::to_string(++count)).string());
        ASSERT_TRUE(guarded.Listen(guardedName)) << stranger.what;
        auto refused = std::async(std::launch::async,
                                  [&] { return CInstanceHandOver::SendToRunning(guardedName, paths, 3000); });
        EXPECT_FALSE(served(refused)) << stranger.what;

        // A second start gives nothing to the stranger's program.
        auto withheld = std::async(std::launch::async, [&] {
            // The roles are swapped: m_handOver would accept its own user, and it is the sender
            // that takes the server for a stranger.
            return CInstanceHandOver::SendToRunning(socketPath(), paths, 3000, stranger.peerUser);
        });
        EXPECT_FALSE(served(withheld)) << stranger.what;
        QCoreApplication::processEvents();
        EXPECT_TRUE(taken.empty()) << stranger.what;
        EXPECT_TRUE(m_received.empty()) << stranger.what;
    }
}

TEST_F(InstanceHandOverTest, ASocketLeftByACrashIsRemovedAndALiveOneKept)
{
    // A name nobody answers on, as after a crash.
    std::ofstream(m_folder.file("socket")) << "";
    // Called directly in this thread, as there is no server here whose events would have to run.
    EXPECT_FALSE(CInstanceHandOver::SendToRunning(socketPath(), {"/a.ZCG"}, 1000));
    EXPECT_FALSE(fs::exists(m_folder.file("socket")));
    // The failed send has removed the file, so it is put back to make Listen() clear a leftover by
    // itself.
    std::ofstream(m_folder.file("socket")) << "";
    ASSERT_TRUE(m_handOver.Listen(socketPath()));

    // A second program on the same name leaves the first one listening.
    auto listened = std::async(std::launch::async, [&] {
        // This object lives and dies on the worker thread. Neither its failed Listen() nor its
        // destruction may remove the first one's socket, which the send below proves by still
        // being answered.
        CInstanceHandOver other([](const std::vector<std::string>&) {});
        return other.Listen(socketPath());
    });
    EXPECT_FALSE(served(listened));
    auto sent = std::async(std::launch::async,
                           [&] { return CInstanceHandOver::SendToRunning(socketPath(), {"/a.ZCG"}, 3000); });
    EXPECT_TRUE(served(sent));
}

// Two starts of the program by the same user with the same settings: the
// second hands its drawing to the first and ends at once.
TEST_F(ProgramRunTest, ASecondStartWithADrawingHandsItToTheRunningProgram)
{
    const fs::path drawing = m_home.file("plan.ZCG");
    {
        PlanWorkbench workbench;
        std::unique_ptr<CPlotDoc> document = workbench.NewDocument();
        ASSERT_TRUE(document->OnSaveDocument(drawing.string()));
    }
    // Both processes get this same environment; with a different one they could work out different
    // server names and never meet.
    auto changes = userEnvironment();
    changes["QT_QPA_PLATFORM"] = "offscreen";
    const std::vector<std::string> environment = EnvironmentWith(changes);

    // A QProcess, because the first program has to keep running while RunProgram() waits for the
    // second to end.
    QProcess first;
    QStringList variables;
    for (const std::string& variable : environment)
        variables << QString::fromStdString(variable);
    first.setEnvironment(variables);
    first.setStandardOutputFile(QProcess::nullDevice());
    first.setStandardErrorFile(QString::fromStdString(m_home.file("first-errors.txt").string()));
    first.start(KV_PROGRAM_PATH, {QString::fromStdString(drawing.string())});
    ASSERT_TRUE(first.waitForStarted(10000));
    // The socket's appearance in the runtime folder is the sign that the first program is ready;
    // starting the second any earlier could make it the one that listens.
    const auto listening = [&] {
        for (const auto& entry : fs::directory_iterator(runtimeFolder()))
            if (entry.path().filename().string().starts_with("kalvento3-"))
                return true;
        return false;
    };
    // From here on failures are recorded without leaving the test, so the first program is still
    // killed at the end.
    const bool listened = waitFor(listening, 60000);
    EXPECT_TRUE(listened) << "waited for the first program to listen";

    const RunResult second = RunProgram({KV_PROGRAM_PATH, drawing.string()}, environment,
                                        m_home.file("stderr.txt"), std::chrono::seconds(60));
    EXPECT_TRUE(second.exited) << second.errors;
    EXPECT_EQ(second.exitCode, 0) << second.errors;
    EXPECT_EQ(first.state(), QProcess::Running)
        << "the first program ended: " << ReadFile(m_home.file("first-errors.txt"));
    // The first program would not end by itself; waiting afterwards lets it be gone before the
    // test's folders are cleared away.
    first.kill();
    first.waitForFinished(10000);
}
