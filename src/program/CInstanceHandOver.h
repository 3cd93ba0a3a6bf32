#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QString>

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLocalSocket;

// One running program per user, settings and display: a second windowed start
// with drawings hands them to the running program, which opens them, instead
// of opening second copies. What arrives on the socket is untrusted: a
// bounded message of absolute UTF-8 paths, each only ever opened.
class CInstanceHandOver {
public:
    using PathsHandler = std::function<void(const std::vector<std::string>&)>;
    // The user id of the process at the other end of a connected socket;
    // nothing when it cannot be told.
    using PeerUserLookup = std::function<std::optional<uid_t>(qintptr descriptor)>;
    // What the bytes received so far on a connection amount to.
    enum class Reception { Incomplete, Refused, Complete };

    // The largest message accepted, header included.
    static constexpr qsizetype kMaxMessageSize = 64 * 1024;

    // Connections are taken only from processes of this user, as `peerUser` tells.
    explicit CInstanceHandOver(PathsHandler handler, PeerUserLookup peerUser = PeerUser);
    ~CInstanceHandOver();
    CInstanceHandOver(const CInstanceHandOver&) = delete;
    CInstanceHandOver& operator=(const CInstanceHandOver&) = delete;

    // The socket name for the settings file and the display: programs with
    // other settings (a test's own) or on another display never meet.
    static QString ServerName(const std::string& settingsFile, const std::string& display);
    // The name for this process's settings file and display.
    static QString CurrentServerName();

    // The message that carries the paths; empty when they are too long.
    static QByteArray EncodeMessage(const std::vector<std::string>& paths);
    // The paths of a whole message; nothing when it is malformed, too long,
    // empty, or names a path that is not absolute or not UTF-8.
    static std::optional<std::vector<std::string>> DecodeMessage(const QByteArray& message);
    // Whether the bytes received so far call for more, are a whole message to
    // decode, or are refused: a header that is not ours or announces more
    // than the bound refuses the connection before the rest arrives.
    static Reception Receive(const QByteArray& received);
    // The user of the process at the other end, from the kernel.
    static std::optional<uid_t> PeerUser(qintptr descriptor);

    // Gives the paths to the program listening under the name and waits for
    // its acknowledgement. False when none is running or it did not answer in
    // time, or it runs as another user; a socket left by a program that
    // crashed is removed then.
    static bool SendToRunning(const QString& name, const std::vector<std::string>& paths, int timeoutMs,
                              const PeerUserLookup& peerUser = PeerUser);

    // Starts listening; false when the name is taken by a live program.
    bool Listen(const QString& name);

private:
    void accept();
    void readFrom(QLocalSocket& socket);

    PathsHandler m_handler;
    PeerUserLookup m_peerUser;
    std::unique_ptr<QLocalServer> m_server;
};
