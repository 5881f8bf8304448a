#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tests {

// A real FTP server (pyftpdlib) on 127.0.0.1 and a free port, serving a
// temporary home folder to one user; started by the constructor and stopped
// by the destructor.
class FtpTestServer {
public:
    static constexpr const char* User = "uploader";
    static constexpr const char* Password = "Pa55-word";

    // The agency's server: a second account, with a home folder of its own
    // (agencyHome()), and a file already there is never replaced.
    static constexpr const char* AgencyUser = "agency";
    static constexpr const char* AgencyPassword = "Ag3ncy-word";

    // What goes wrong during an upload, after its first 100000 bytes.
    enum class Fault {
        None,
        Stall, // the data connection is no longer read; commands are still answered
        Die,   // the server ends at once
    };

    explicit FtpTestServer(bool withAgencyAccount = false, Fault fault = Fault::None);
    ~FtpTestServer();

    bool isRunning() const { return port_ > 0; }
    QString errorString() const { return error_; }
    int port() const { return port_; }
    // The folder the user sees as the login directory.
    QString home() const { return home_.path(); }
    QString agencyHome() const { return agencyHome_.path(); }

private:
    QTemporaryDir home_;
    QTemporaryDir agencyHome_;
    QProcess process_;
    int port_ = 0;
    QString error_;
};

} // namespace tests
