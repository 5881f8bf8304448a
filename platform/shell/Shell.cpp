/*
 * Checks addresses and file paths and passes those accepted to the opener, whose answer becomes
 * the result. Documents and help files share one containment check and differ only in the folder
 * they must lie in.
 */
#include "platform/shell/Shell.h"

#include "platform/settings/InstallationFolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace platform {

Shell::Shell() : Shell(installationFolder(), [](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
}

Shell::Shell(const QString& installationFolder, Opener opener)
    : m_installationFolder(installationFolder), m_opener(std::move(opener))
{
}

bool Shell::openAddress(const QString& address) const
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    const bool webAddress = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool mailAddress = scheme == QLatin1String("mailto") && !url.path().isEmpty();
    return (webAddress || mailAddress) && m_opener(url);
}

bool Shell::openDocument(const QString& path) const
{
    return openFileInside(m_installationFolder, path);
}

bool Shell::openHelp(const QString& fileName) const
{
    // Without this test an empty folder would give the relative path "help", which passes the
    // empty check below and resolves against the working directory.
    if (m_installationFolder.isEmpty())
        return false;
    return openFileInside(QDir(m_installationFolder).filePath(QStringLiteral("help")), fileName);
}

bool Shell::openFileInside(const QString& folder, const QString& path) const
{
    if (folder.isEmpty() || path.isEmpty())
        return false;
    // Both sides with every link resolved, so neither "../" nor a link can
    // lead out of the folder.
    const QString root = QFileInfo(folder).canonicalFilePath();
    // An absolute path comes back unchanged here, so both forms go through the same check.
    const QFileInfo target(QDir(folder).absoluteFilePath(path));
    const QString canonical = target.canonicalFilePath();
    // A canonical path is empty when the file does not exist. The added slash keeps
    // "/opt/app-old/x" from matching the root "/opt/app".
    if (root.isEmpty() || canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        return false;
    if (!QFileInfo(canonical).isFile())
        return false;
    return m_opener(QUrl::fromLocalFile(canonical));
}

} // namespace platform
