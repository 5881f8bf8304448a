#pragma once

#include "platform/ftp/FtpSession.h"

#include <QObject>
#include <QString>

#include <QtGlobal>

namespace exchange {

// The program's FTP client: logs on in passive mode, changes the remote
// directory, uploads a local file in binary blocks of 100000 bytes with a
// Status event per block, downloads a remote file, and keeps the text of the
// last failure. Every call is synchronous and reports failure through a false
// result and LastError(), never through the central error handler. No status
// or error text ever holds the password.
class clsFTP : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 BlockSize = 100000;
    static constexpr int StandardPort = 21;

    explicit clsFTP(QObject* parent = nullptr);
    ~clsFTP() override; // ends an open session

    QString Username;
    QString Password;
    QString Server;
    // The port Connect connects to; 0 stands for StandardPort.
    qint32 Port = 0;
    // How long a server may make no progress (connecting, answering or
    // taking the file's bytes) before the call fails; read by Connect.
    qint32 StallSeconds = qint32(platform::ftp::FtpSession::DefaultStallSeconds);

    // Opens a new session on Server and Port with Username and Password,
    // closing an open one first. "Connected to <server>" on success; a
    // failure to connect names the server and the port tried.
    bool Connect();
    // Ends the session; does nothing when none is open.
    void Disconnect();
    // "Current Directory: <directory>" on success.
    bool SetDirectory(const QString& Directory);
    // Uploads SourceFileName into the current remote directory under
    // DestinationFileName; an empty DestinationFileName becomes the last
    // element of the source path, written back to the caller's variable.
    // An upload that fails once its bytes began to flow removes what reached
    // the server (DELE), so no partial file stays under the final name; one
    // the server refused outright leaves the server's file alone.
    bool SendFile(const QString& SourceFileName, QString& DestinationFileName);
    // The text of the last failure; empty until one occurs, and kept after a
    // later success.
    QString LastError() const { return mstrLastError; }
    // Downloads the remote file into the local path, replacing a file there
    // only once the whole download has arrived and is on the disk (mode
    // 0600); when a write or the file's sync fails, the local file stays as it
    // was and LastError names it and the cause (a failed sync of the folder
    // after the replacement is logged as a warning: the file is already new).
    bool GetFile(const QString& SourceFileName, const QString& DestinationFileName);

signals:
    // Progress texts: "Connected to ...", "Current Directory: ...",
    // "Bytes Transferred: <n>", "Transfer Complete: <n> Bytes Total".
    void Status(const QString& Message);

private:
    platform::ftp::FtpSession m_session;
    QString mstrLastError;
};

} // namespace exchange
