/*
 * Runs an FTP session on one reused libcurl handle. Each operation sets the options it needs,
 * builds an address from the tracked directory and passes it to perform(), the one place that runs
 * a request. Meanwhile libcurl calls back into FtpCallbacks: reply lines go to onReplyLine(), file
 * data through the caller's reader or writer. A failed request ends in fail(), which joins
 * libcurl's text and the server's reply. open() must succeed before a directory change, transfer
 * or removal, which otherwise fails with "Not connected".
 */
#include "platform/ftp/FtpSession.h"

#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace platform::ftp {

namespace {

// libcurl takes upload buffers between these sizes.
constexpr std::int64_t SmallestUploadBuffer = 16 * 1024;
constexpr std::int64_t LargestUploadBuffer = 2 * 1024 * 1024;

void initCurlOnce()
{
    // Several sessions may be constructed, even on different threads, but the global set-up runs
    // once, before the first handle is made.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURL* handleOf(void* curl) { return static_cast<CURL*>(curl); }

} // namespace

// Static functions with the plain C signatures libcurl calls; the last argument carries the
// session or a small struct on the caller's stack.
struct FtpCallbacks {
    static size_t header(char* data, size_t size, size_t count, void* session)
    {
        const size_t bytes = size * count;
        // The data has no terminating zero, so the length must be given.
        QString line = QString::fromLatin1(data, static_cast<qsizetype>(bytes));
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        static_cast<FtpSession*>(session)->onReplyLine(line);
        return bytes;
    }

    struct Upload {
        const FtpSession::BlockReader* reader;
    };
    static size_t read(char* buffer, size_t size, size_t count, void* upload)
    {
        const auto wanted = static_cast<std::int64_t>(size * count);
        const std::int64_t got = (*static_cast<Upload*>(upload)->reader)(buffer, wanted);
        // A -1 would turn into a huge size_t, and a count above `wanted` cannot fit the buffer:
        // both stop the transfer. 0 passes through and ends the upload.
        if (got < 0 || got > wanted)
            return CURL_READFUNC_ABORT;
        return static_cast<size_t>(got);
    }

    struct Download {
        const FtpSession::BlockWriter* writer;
    };
    static size_t write(char* data, size_t size, size_t count, void* download)
    {
        const size_t bytes = size * count;
        if (!(*static_cast<Download*>(download)->writer)(data, static_cast<std::int64_t>(bytes)))
            return 0; // anything but `bytes` makes libcurl stop with an error
        return bytes;
    }
};

FtpSession::FtpSession() { initCurlOnce(); }

FtpSession::~FtpSession() { close(); }

bool FtpSession::open(const QString& host, int port, const QString& user, const QString& password)
{
    // Must come before the members are set, since close() clears m_password.
    close();
    m_host = host;
    m_port = port;
    m_password = password;
    m_directory.clear();
    m_fromRoot = false;
    m_lastReply.clear();
    m_replyBuilding.clear();
    // libcurl would refuse such a port as a malformed address, naming neither
    // the server nor the port.
    if (port < 1 || port > HighestPort) {
        m_errorText = QStringLiteral("%1: Failed to connect to %2 port %3: a port is a number from 1 to 65535")
                          .arg(int(CURLE_COULDNT_CONNECT))
                          .arg(host)
                          .arg(port);
        return false;
    }

    CURL* curl = curl_easy_init();
    if (!curl) {
        m_errorText = QStringLiteral("%1: %2").arg(int(CURLE_FAILED_INIT)).arg(
            QString::fromLatin1(curl_easy_strerror(CURLE_FAILED_INIT)));
        return false;
    }
    // Stored before the first request because perform() takes the handle from here, and close()
    // frees it from here if the logon fails.
    m_curl = curl;
    // libcurl copies string options, so these arrays need not outlive open().
    const QByteArray userBytes = user.toUtf8();
    const QByteArray passwordBytes = password.toUtf8();
    curl_easy_setopt(curl, CURLOPT_USERNAME, userBytes.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, passwordBytes.constData());
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(curl, CURLOPT_FTPPORT, nullptr); // passive
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, 0L); // binary
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A server that stops answering ends the call instead of blocking the program.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, m_stallSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, m_stallSeconds);
    // Together with the next option: a transfer slower than 1 byte per second for m_stallSeconds
    // is ended, while a slow one that still moves goes on.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, m_stallSeconds);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, &FtpCallbacks::header);
    // libcurl keeps this pointer and the one to m_errorBuffer until the handle is freed, so the
    // session must stay at its address.
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, m_errorBuffer);
    // A request for the login directory without a body transfers nothing: it only connects and
    // logs on.
    if (!perform(urlFor({}, QString()), true)) {
        const QString error = m_errorText;
        close();
        m_errorText = error;
        return false;
    }
    return true;
}

void FtpSession::close()
{
    if (m_curl) {
        curl_easy_cleanup(handleOf(m_curl)); // sends QUIT on the open connection
        m_curl = nullptr;
    }
    m_password.clear();
}

bool FtpSession::changeDirectory(const QString& directory)
{
    if (!m_curl) {
        m_errorText = QStringLiteral("%1: %2").arg(int(CURLE_COULDNT_CONNECT)).arg(
            QStringLiteral("Not connected"));
        return false;
    }
    // "." and ".." are resolved here and not sent: in "a/b", "../c" gives "a/c". A ".." with no
    // segment left is dropped.
    QStringList segments = directory.startsWith(QLatin1Char('/')) ? QStringList{} : m_directory;
    const bool fromRoot = directory.startsWith(QLatin1Char('/')) || m_fromRoot;
    for (const QString& part : directory.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!segments.isEmpty())
                segments.removeLast();
            continue;
        }
        segments << part;
    }
    // urlFor() reads m_fromRoot, so it is changed before the request and put back on failure. The
    // segments are passed as an argument, so m_directory changes only after success.
    const bool savedRoot = m_fromRoot;
    m_fromRoot = fromRoot;
    if (!perform(urlFor(segments, QString()), true)) {
        m_fromRoot = savedRoot;
        return false;
    }
    m_directory = segments;
    return true;
}

QString FtpSession::currentDirectory() const
{
    const QString path = m_directory.join(QLatin1Char('/'));
    return m_fromRoot ? QLatin1Char('/') + path : path;
}

bool FtpSession::upload(const QString& remoteName, std::int64_t blockSize, const BlockReader& reader)
{
    if (!m_curl) {
        m_errorText = QStringLiteral("%1: %2").arg(int(CURLE_COULDNT_CONNECT)).arg(
            QStringLiteral("Not connected"));
        return false;
    }
    CURL* curl = handleOf(m_curl);
    FtpCallbacks::Upload upload{&reader};
    // Clamped as 64-bit before the cast to long: 4096 becomes 16384, and 8 MiB becomes 2 MiB.
    const long buffer = long(std::clamp(blockSize, SmallestUploadBuffer, LargestUploadBuffer));
    curl_easy_setopt(curl, CURLOPT_UPLOAD_BUFFERSIZE, buffer);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &FtpCallbacks::read);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    const bool ok = perform(urlFor(m_directory, remoteName), false);
    // Undone after a failure too, because the handle is reused: the next request would otherwise
    // be an upload, reading through a pointer to a stack object that is gone.
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 0L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_READDATA, nullptr);
    return ok;
}

bool FtpSession::download(const QString& remoteName, const BlockWriter& writer)
{
    if (!m_curl) {
        m_errorText = QStringLiteral("%1: %2").arg(int(CURLE_COULDNT_CONNECT)).arg(
            QStringLiteral("Not connected"));
        return false;
    }
    CURL* curl = handleOf(m_curl);
    FtpCallbacks::Download download{&writer};
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &FtpCallbacks::write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);
    const bool ok = perform(urlFor(m_directory, remoteName), false);
    // The handle outlives `download`, so its address must not stay in the options.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, nullptr);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
    return ok;
}

bool FtpSession::remove(const QString& remoteName)
{
    if (!m_curl) {
        m_errorText = QStringLiteral("%1: %2").arg(int(CURLE_COULDNT_CONNECT)).arg(
            QStringLiteral("Not connected"));
        return false;
    }
    CURL* curl = handleOf(m_curl);
    // Sent once libcurl stands in the current directory (after its CWD).
    const QByteArray command = "DELE " + remoteName.toUtf8();
    // libcurl keeps only the pointer to this list, so it is freed after the request has run and
    // the option is cleared.
    curl_slist* commands = curl_slist_append(nullptr, command.constData());
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, commands);
    // If the server refuses DELE, the request itself fails, so its reply needs no check here.
    const bool ok = perform(urlFor(m_directory, QString()), true);
    curl_easy_setopt(curl, CURLOPT_POSTQUOTE, nullptr);
    curl_slist_free_all(commands);
    return ok;
}

bool FtpSession::perform(const QString& url, bool directoryOnly)
{
    CURL* curl = handleOf(m_curl);
    const QByteArray urlBytes = url.toUtf8();
    curl_easy_setopt(curl, CURLOPT_URL, urlBytes.constData());
    // Set for each request, since the handle keeps the value of the one before.
    curl_easy_setopt(curl, CURLOPT_NOBODY, directoryOnly ? 1L : 0L);
    // Clears what an earlier request left, so that fail() cannot report it. m_lastReply is kept
    // for lastReply(); m_replyDuringPerform tells whether it belongs to this request.
    m_errorBuffer[0] = '\0';
    m_replyBuilding.clear();
    m_replyDuringPerform = false;
    const CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) {
        fail(int(code));
        return false;
    }
    return true;
}

QString FtpSession::urlFor(const QStringList& segments, const QString& fileName) const
{
    // The path of an FTP address is taken from the login directory; "%2F" as
    // its first piece starts it at the root instead.
    QString path = QStringLiteral("/");
    if (m_fromRoot)
        path += QStringLiteral("%2F");
    // From the root, folder "a b" and file "x#1" give "/%2Fa%20b/x%231". Encoding also keeps a "/"
    // inside a name from splitting it, and the "/" after each segment marks it as a folder.
    for (const QString& segment : segments)
        path += QString::fromLatin1(QUrl::toPercentEncoding(segment)) + QLatin1Char('/');
    if (!fileName.isEmpty())
        path += QString::fromLatin1(QUrl::toPercentEncoding(fileName));
    QString host = m_host;
    // An IPv6 address needs brackets, or its colons would run into the port: "::1" becomes
    // "[::1]".
    if (host.contains(QLatin1Char(':')) && !host.startsWith(QLatin1Char('[')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    // The path goes in last: a later arg() would take its "%20" or "%23" for a place marker.
    return QStringLiteral("ftp://%1:%2%3").arg(host).arg(m_port).arg(path);
}

void FtpSession::fail(int code)
{
    QString text = QString::fromUtf8(m_errorBuffer).trimmed();
    if (text.isEmpty())
        text = QString::fromLatin1(curl_easy_strerror(static_cast<CURLcode>(code)));
    // Lines still here belong to a reply that was cut off before its last line; they count as the
    // answer.
    if (!m_replyBuilding.isEmpty()) {
        m_lastReply = m_replyBuilding;
        m_replyDuringPerform = true;
    }
    // The server's answer to the failed command: a preliminary reply (1xx,
    // "transfer starting") answers nothing and is left out.
    QString reply;
    if (m_replyDuringPerform && !m_lastReply.isEmpty() && !m_lastReply.last().startsWith(QLatin1Char('1')))
        reply = m_lastReply.join(QStringLiteral("\r\n"));
    // libcurl's text may end with the same reply code ("Access denied: 530"):
    // it is named once, with the reply.
    static const QRegularExpression trailingCode(QStringLiteral("[:\\s]+\\d{3}$"));
    // With the reply "530 Login incorrect", "Access denied: 530" is cut to "Access denied".
    if (!reply.isEmpty() && text.endsWith(reply.left(3)))
        text.remove(trailingCode);
    m_errorText = QStringLiteral("%1: %2").arg(code).arg(text);
    if (!reply.isEmpty())
        m_errorText += QStringLiteral("\r\n") + reply;
    // Done last, so it covers libcurl's text and the server's reply alike. An empty password is
    // skipped because replacing an empty string would put stars between all the characters.
    if (!m_password.isEmpty())
        m_errorText.replace(m_password, QStringLiteral("****"));
}

void FtpSession::onReplyLine(const QString& line)
{
    // Of "220-Welcome", "Hello" and "220 Ready", only the third ends the reply, and all three are
    // then stored together.
    m_replyBuilding << line;
    // A reply ends with the line that has its code followed by a blank.
    const bool last = line.size() >= 3 && line.at(0).isDigit() && line.at(1).isDigit()
        && line.at(2).isDigit() && (line.size() == 3 || line.at(3) == QLatin1Char(' '));
    if (last) {
        // One request can bring several replies; each complete one replaces the one before, so the
        // latest remains.
        m_lastReply = m_replyBuilding;
        m_replyBuilding.clear();
        m_replyDuringPerform = true;
    }
}

} // namespace platform::ftp
