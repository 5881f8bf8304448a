#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace platform::ftp {

// One FTP session over libcurl: passive mode, binary transfers, TLS when the
// server offers it (plain FTP otherwise). The credentials are given to libcurl
// as options, never put into a URL, and never appear in an error text.
//
// libcurl keeps the control connection of a session open between transfers,
// so login, directory changes and transfers run on one connection until
// close(). The remote directory is tracked here and sent as the path of each
// request (libcurl changes into it from the login directory).
//
// Every operation returns false on failure; errorText() then holds libcurl's
// error number and text and, on a line of its own, the server's reply to
// the failed command when it gave one (one reply code in all).
// Use from one thread.
class FtpSession {
public:
    FtpSession();
    ~FtpSession();
    FtpSession(const FtpSession&) = delete;
    FtpSession& operator=(const FtpSession&) = delete;

    // How long the session waits for a server that makes no progress: for a
    // connection, for a reply, and for a transfer that moves no byte. Takes
    // effect at the next open().
    static constexpr long DefaultStallSeconds = 30;
    void setStallSeconds(long seconds) { m_stallSeconds = seconds; }

    // The highest port a server can listen on.
    static constexpr int HighestPort = 65535;

    // Opens the session and logs on. Closes an open session first. A port
    // outside 1 to HighestPort connects nowhere.
    bool open(const QString& host, int port, const QString& user, const QString& password);
    // Ends the session (QUIT); does nothing when none is open.
    void close();
    bool isOpen() const { return m_curl != nullptr; }

    // Changes the remote directory: a path beginning with "/" from the root,
    // any other relative to the current one ("..": up one level). The server
    // is asked to change there; on failure the current directory stays.
    bool changeDirectory(const QString& directory);
    // The current remote directory as a path from the login directory
    // ("" at login, "/x" from the root).
    QString currentDirectory() const;

    // Reads the upload's data in blocks: called with a buffer and its size,
    // returns the number of bytes put there (0 at the end), or -1 to abort.
    using BlockReader = std::function<std::int64_t(char* buffer, std::int64_t size)>;
    // Stores the data as remoteName in the current directory; blockSize is
    // the largest piece libcurl asks the reader for at once.
    bool upload(const QString& remoteName, std::int64_t blockSize, const BlockReader& reader);
    // Writes the remote file's bytes through the writer (false from it aborts).
    using BlockWriter = std::function<bool(const char* data, std::int64_t size)>;
    bool download(const QString& remoteName, const BlockWriter& writer);
    // Removes the file from the current directory (DELE); a session whose
    // connection broke logs on again first.
    bool remove(const QString& remoteName);

    const QString& errorText() const { return m_errorText; }
    // The lines of the server's last reply (empty before any reply).
    const QStringList& lastReply() const { return m_lastReply; }

private:
    friend struct FtpCallbacks;
    bool perform(const QString& path, bool directoryOnly);
    QString urlFor(const QStringList& segments, const QString& fileName) const;
    void fail(int code);
    void onReplyLine(const QString& line);

    void* m_curl = nullptr;
    QString m_host;
    int m_port = 21;
    long m_stallSeconds = DefaultStallSeconds;
    QString m_password; // kept only to keep it out of error texts
    QStringList m_directory;
    bool m_fromRoot = false;
    QStringList m_lastReply;
    QStringList m_replyBuilding;
    bool m_replyDuringPerform = false;
    QString m_errorText;
    char m_errorBuffer[256] = {};
};

} // namespace platform::ftp
