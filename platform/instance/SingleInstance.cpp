#include "platform/instance/SingleInstance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcInstance, "ventrasol.instance")

constexpr QByteArrayView kActivateMessage = "activate\n";
constexpr int kMaximumNameLength = 64;

// A folder that only this user can use: a real folder (not a link), owned by
// the user, closed to everyone else. A folder of ours that is open to others
// is closed; one of another user is refused.
bool isPrivateFolder(const QByteArray& path, bool tighten)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::getuid())
        return false;
    if ((status.st_mode & (S_IRWXG | S_IRWXO)) == 0)
        return true;
    return tighten && ::chmod(path.constData(), S_IRWXU) == 0;
}

} // namespace

SingleInstance::SingleInstance(const QString& mutexName, QObject* parent)
    : QObject(parent), m_name(fileNameFor(mutexName))
{
}

SingleInstance::~SingleInstance()
{
    release();
}

QString SingleInstance::fileNameFor(const QString& mutexName)
{
    QString name = mutexName.left(kMaximumNameLength);
    for (QChar& c : name) {
        const bool allowed = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-');
        if (!allowed)
            c = QLatin1Char('_');
    }
    return name.isEmpty() ? QStringLiteral("_") : name;
}

QString SingleInstance::runtimeFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(fromEnvironment) && isPrivateFolder(QFile::encodeName(fromEnvironment), false))
        return QDir::cleanPath(fromEnvironment);

    // The folder under the temporary folder is named for the user, but anyone
    // can create it first: then the user's own cache folder serves, where no
    // other user can. A folder that is not the user's own is never used.
    const QString underTemp = QDir::tempPath() + QStringLiteral("/ventrasol-runtime-%1").arg(::getuid());
    const QString cacheHome = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QStringList candidates{underTemp};
    if (QDir::isAbsolutePath(cacheHome))
        candidates.append(QDir::cleanPath(cacheHome) + QStringLiteral("/ventrasol-runtime"));
    for (const QString& fallback : candidates) {
        const QByteArray path = QFile::encodeName(fallback);
        if (fallback != underTemp)
            QDir().mkpath(QFileInfo(fallback).path());
        if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST)
            continue;
        if (isPrivateFolder(path, true))
            return fallback;
        qCWarning(lcInstance) << fallback << "is not a private folder of this user; it is not used";
    }
    return QString();
}

QString SingleInstance::basePath() const
{
    const QString folder = runtimeFolder();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + m_name;
}

bool SingleInstance::tryAcquire()
{
    if (isHeld())
        return true;
    const QString base = basePath();
    if (base.isEmpty()) {
        qCWarning(lcInstance) << "No private runtime folder; starting without the single-instance check";
        return true;
    }

    auto lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // The mark is held for the whole run: only a dead holder makes it stale.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return false;
        qCWarning(lcInstance) << "Cannot create the lock file" << base + QStringLiteral(".lock")
                              << "; starting without the single-instance check";
        return true;
    }
    QFile::setPermissions(base + QStringLiteral(".lock"), QFile::ReadOwner | QFile::WriteOwner);
    m_lock = std::move(lock);

    // Holding the lock, any socket file left is a crashed copy's.
    const QString socketPath = base + QStringLiteral(".socket");
    QLocalServer::removeServer(socketPath);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath)) {
        qCWarning(lcInstance) << "Cannot listen on" << socketPath << ":" << m_server->errorString()
                              << "; a second start cannot bring this window to the front";
        m_server.reset();
        return true;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::acceptConnections()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // The socket belongs to the server and goes when it disconnects.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto readRequest = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kActivateMessage.size())
                    socket->abort(); // not one of ours
                return;
            }
            if (socket->readLine(kActivateMessage.size() + 1) == kActivateMessage)
                emit activationRequested();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}

bool SingleInstance::signalRunningInstance(int timeoutMilliseconds)
{
    const QString base = basePath();
    if (base.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(base + QStringLiteral(".socket"));
    if (!socket.waitForConnected(timeoutMilliseconds))
        return false;
    socket.write(kActivateMessage.data(), kActivateMessage.size());
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMilliseconds))
            return false;
    }
    socket.disconnectFromServer();
    return true;
}

void SingleInstance::release()
{
    if (m_server) {
        m_server->close(); // also removes the socket file
        m_server.reset();
    }
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

} // namespace platform
