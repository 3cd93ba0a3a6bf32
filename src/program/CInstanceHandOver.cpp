#include "CInstanceHandOver.h"

#include "CRegistryStore.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>
#include <QVariant>
#include <QtEndian>

#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace {

constexpr char kMagic[] = "KV3OPEN1";
constexpr qsizetype kMagicSize = sizeof(kMagic) - 1;
constexpr qsizetype kHeaderSize = kMagicSize + 4;
constexpr char kAcknowledgement[] = "OK";
// A sender that stalls is dropped so that it holds nothing open.
constexpr int kSenderTimeoutMs = 5000;

// The size of the whole message the header announces; nothing while the
// header is incomplete or when it is not ours.
std::optional<qsizetype> announcedSize(const QByteArray& received)
{
    if (received.size() < kHeaderSize)
        return std::nullopt;
    if (!received.startsWith(QByteArrayView(kMagic, kMagicSize)))
        return std::nullopt;
    const quint32 payload = qFromBigEndian<quint32>(received.constData() + kMagicSize);
    return kHeaderSize + static_cast<qsizetype>(payload);
}

// The other end of the connection runs as this user. The socket's folder
// keeps other users out already; this holds where that folder is shared.
bool peerIsThisUser(const CInstanceHandOver::PeerUserLookup& peerUser, qintptr descriptor)
{
    return peerUser(descriptor) == getuid();
}

// A program listens under the name.
bool isAnswered(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    return socket.waitForConnected(kSenderTimeoutMs);
}

bool isUtf8(const QByteArray& text)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = decoder.decode(text);
    return !decoder.hasError();
}

} // namespace

CInstanceHandOver::CInstanceHandOver(PathsHandler handler, PeerUserLookup peerUser)
    : m_handler(std::move(handler)), m_peerUser(std::move(peerUser))
{
}

CInstanceHandOver::~CInstanceHandOver() = default;

QString CInstanceHandOver::ServerName(const std::string& settingsFile, const std::string& display)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(settingsFile.data(), static_cast<qsizetype>(settingsFile.size())));
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(QByteArrayView(display.data(), static_cast<qsizetype>(display.size())));
    return QStringLiteral("kalvento3-") + QString::fromLatin1(hash.result().toHex().left(32));
}

QString CInstanceHandOver::CurrentServerName()
{
    std::error_code error;
    std::filesystem::path settings = CRegistryStore::DefaultFilePath();
    std::filesystem::path absolute = std::filesystem::weakly_canonical(settings, error);
    if (error)
        absolute = std::filesystem::absolute(settings, error).lexically_normal();
    const QString display = qEnvironmentVariable("DISPLAY") + '\n' + qEnvironmentVariable("WAYLAND_DISPLAY");
    const QString name = ServerName(absolute.string(), display.toStdString());
    // The user's own runtime folder, where there is one; else Qt's place for
    // sockets, the temporary folder.
    const std::string runtime = qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString();
    if (!runtime.empty() && std::filesystem::is_directory(runtime, error))
        return QString::fromStdString((std::filesystem::path(runtime) / name.toStdString()).string());
    return name;
}

QByteArray CInstanceHandOver::EncodeMessage(const std::vector<std::string>& paths)
{
    QByteArray payload;
    for (const std::string& path : paths) {
        payload.append(path.data(), static_cast<qsizetype>(path.size()));
        payload.append('\0');
    }
    if (kHeaderSize + payload.size() > kMaxMessageSize)
        return {};
    QByteArray message(kMagic, kMagicSize);
    char size[4];
    qToBigEndian<quint32>(static_cast<quint32>(payload.size()), size);
    message.append(size, 4);
    message.append(payload);
    return message;
}

std::optional<std::vector<std::string>> CInstanceHandOver::DecodeMessage(const QByteArray& message)
{
    if (message.size() > kMaxMessageSize || announcedSize(message) != message.size())
        return std::nullopt;
    const QByteArray payload = message.mid(kHeaderSize);
    if (payload.isEmpty() || !payload.endsWith('\0'))
        return std::nullopt;
    std::vector<std::string> paths;
    for (const QByteArray& path : payload.chopped(1).split('\0')) {
        if (!path.startsWith('/') || !isUtf8(path))
            return std::nullopt;
        paths.emplace_back(path.constData(), static_cast<size_t>(path.size()));
    }
    return paths;
}

CInstanceHandOver::Reception CInstanceHandOver::Receive(const QByteArray& received)
{
    if (received.size() < kHeaderSize)
        return Reception::Incomplete;
    const std::optional<qsizetype> expected = announcedSize(received);
    if (!expected || *expected > kMaxMessageSize)
        return Reception::Refused;
    return received.size() < *expected ? Reception::Incomplete : Reception::Complete;
}

std::optional<uid_t> CInstanceHandOver::PeerUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        size != sizeof(peer))
        return std::nullopt;
    return peer.uid;
}

bool CInstanceHandOver::SendToRunning(const QString& name, const std::vector<std::string>& paths,
                                      int timeoutMs, const PeerUserLookup& peerUser)
{
    const QByteArray message = EncodeMessage(paths);
    if (message.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(timeoutMs)) {
        // Nobody answers on the name: a program that crashed left its socket.
        if (socket.error() == QLocalSocket::ConnectionRefusedError)
            QLocalServer::removeServer(name);
        return false;
    }
    if (!peerIsThisUser(peerUser, socket.socketDescriptor()))
        return false;
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    while (answer.size() < qsizetype(sizeof(kAcknowledgement) - 1) && socket.waitForReadyRead(timeoutMs))
        answer.append(socket.readAll());
    return answer == kAcknowledgement;
}

bool CInstanceHandOver::Listen(const QString& name)
{
    // Qt puts a socket with access options in place by a rename, which would
    // take the name from a live program; so a live one is asked first. A
    // socket nobody answers on was left by a program that crashed.
    if (isAnswered(name))
        return false;
    QLocalServer::removeServer(name);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(m_server.get(), &QLocalServer::newConnection, m_server.get(), [this] { accept(); });
    return m_server->listen(name);
}

void CInstanceHandOver::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        if (!peerIsThisUser(m_peerUser, socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(kSenderTimeoutMs, socket, [socket] { socket->abort(); });
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] { readFrom(*socket); });
    }
}

void CInstanceHandOver::readFrom(QLocalSocket& socket)
{
    QByteArray received = socket.property("received").toByteArray() + socket.readAll();
    switch (Receive(received)) {
    case Reception::Incomplete:
        socket.setProperty("received", received);
        return;
    case Reception::Refused:
        socket.abort();
        return;
    case Reception::Complete:
        break;
    }
    // Past what its header announced, a message is refused as a whole.
    const std::optional<std::vector<std::string>> paths = DecodeMessage(received);
    if (!paths) {
        socket.abort();
        return;
    }
    // The sender is answered before the drawings open: a message about a bad
    // file waits for the user, and the sender should not.
    socket.write(kAcknowledgement, sizeof(kAcknowledgement) - 1);
    socket.flush();
    socket.disconnectFromServer();
    QTimer::singleShot(0, m_server.get(), [handler = m_handler, opened = *paths] { handler(opened); });
}
