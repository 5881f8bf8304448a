#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// Hands documents, web and mail addresses and help files to the desktop's own
// programs, but only what is safe to open: web and mail addresses, and
// existing files inside the installation folder (links that lead out of it
// are refused). Every call answers false when it refused or the desktop
// could not open the item; nothing is shown to the user here.
class Shell {
public:
    // Does the actual opening; QDesktopServices::openUrl unless a test
    // records what would be opened.
    using Opener = std::function<bool(const QUrl&)>;

    // The installation folder set at start, opened with the desktop's programs.
    Shell();
    Shell(const QString& installationFolder, Opener opener);

    // http, https (with a host) and mailto addresses; any other scheme
    // (file, javascript, ftp, data, ...) is refused.
    bool openAddress(const QString& address) const;
    // An existing file inside the installation folder, given by its path or by
    // a path relative to that folder.
    bool openDocument(const QString& path) const;
    // A help file of the installation's folder "help", by name
    // ("dunvick.hlp"); false when it is not there.
    bool openHelp(const QString& fileName) const;

private:
    bool openFileInside(const QString& folder, const QString& path) const;

    QString m_installationFolder;
    Opener m_opener;
};

} // namespace platform
