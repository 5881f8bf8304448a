#include "platform/files/CheckedSave.h"

#include "platform/files/SyncFolder.h"
#include "platform/files/WriteAll.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace platform::files {

namespace {

Q_LOGGING_CATEGORY(lcSave, "ventrasol.files")

} // namespace

CheckedSave::CheckedSave(const QString& path)
    : m_path(path)
{
}

CheckedSave::~CheckedSave()
{
    cancel();
}

bool CheckedSave::open()
{
    cancel();
    m_error.clear();
    QByteArray name = QFile::encodeName(m_path + QStringLiteral(".XXXXXX"));
    m_fd = ::mkostemp(name.data(), O_CLOEXEC); // mode 0600
    if (m_fd < 0)
        return fail(QStringLiteral("cannot create a file beside %1").arg(m_path), errno);
    m_scratchPath = QFile::decodeName(name);
    return true;
}

bool CheckedSave::write(QByteArrayView bytes)
{
    if (m_fd < 0) // not open, or a write failed
        return false;
    if (const int error = writeAll(m_fd, bytes))
        return fail(QStringLiteral("cannot write %1").arg(m_path), error);
    return true;
}

bool CheckedSave::commit()
{
    if (m_fd < 0)
        return false;
    if (::fdatasync(m_fd) != 0)
        return fail(QStringLiteral("cannot write %1 to the disk").arg(m_path), errno);
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        return fail(QStringLiteral("cannot write %1").arg(m_path), errno);
    if (::rename(QFile::encodeName(m_scratchPath).constData(), QFile::encodeName(m_path).constData()) != 0)
        return fail(QStringLiteral("cannot replace %1").arg(m_path), errno);
    m_scratchPath.clear();
    if (const int error = syncFolder(QFileInfo(m_path).absolutePath()))
        qCWarning(lcSave).noquote()
            << QStringLiteral("%1 has its new content, but its folder could not be synced to the disk: %2")
                   .arg(m_path, causeOf(error));
    return true;
}

void CheckedSave::cancel()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_scratchPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_scratchPath).constData());
        m_scratchPath.clear();
    }
}

bool CheckedSave::fail(const QString& what, int error)
{
    m_error = what + QStringLiteral(": ") + causeOf(error);
    cancel();
    return false;
}

} // namespace platform::files
