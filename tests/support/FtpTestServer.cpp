/*
 * Runs the Python FTP server script as a child process for as long as the object lives. The
 * constructor finds an interpreter, passes folders and accounts as arguments and faults through
 * the environment, then blocks until the child prints its port as the first line of standard
 * output. A failure on the way leaves port_ at 0 and a reason in error_, so callers check
 * isRunning() before they connect.
 */
#include "tests/support/FtpTestServer.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace tests {

namespace {

// The interpreter that has pyftpdlib: the system's (the Debian package
// installs it there) before any other python3 on the path.
QString pythonWithFtpServer()
{
    QStringList candidates{QStringLiteral("/usr/bin/python3")};
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (!onPath.isEmpty())
        candidates << onPath;
    for (const QString& python : candidates) {
        if (!QFileInfo(python).isExecutable())
            continue;
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import pyftpdlib")});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return python;
    }
    return {};
}

} // namespace

FtpTestServer::FtpTestServer(bool withAgencyAccount, Fault fault)
{
    const QString python = pythonWithFtpServer();
    if (python.isEmpty()) {
        error_ = QStringLiteral("no python3 with pyftpdlib (scripts/install-deps installs python3-pyftpdlib)");
        return;
    }
    // Kept apart so that log output on standard error cannot get in front of the port line.
    process_.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments{QStringLiteral(VENTRASOL_SOURCE_DIR "/tests/support/ftp_test_server.py"), home_.path(),
                          QString::fromLatin1(User), QString::fromLatin1(Password)};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (withAgencyAccount) {
        arguments << QString::fromLatin1(AgencyUser) << QString::fromLatin1(AgencyPassword) << agencyHome_.path();
        environment.insert(QStringLiteral("FTP_TEST_NO_OVERWRITE"), QStringLiteral("1"));
    }
    if (fault != Fault::None) {
        environment.insert(QStringLiteral("FTP_TEST_FAULT"), fault == Fault::Stall ? QStringLiteral("stall") : QStringLiteral("die"));
        environment.insert(QStringLiteral("FTP_TEST_FAULT_AFTER"), QStringLiteral("100000"));
    }
    process_.setProcessEnvironment(environment);
    process_.start(python, arguments);
    if (!process_.waitForStarted(10000)) {
        error_ = process_.errorString();
        return;
    }
    // Output may come in pieces, so this waits for a whole line; each wait has its own 15 seconds,
    // and a child that ends early breaks it off.
    while (!process_.canReadLine()) {
        if (!process_.waitForReadyRead(15000)) {
            error_ = QStringLiteral("the FTP server did not start: ")
                + QString::fromLocal8Bit(process_.readAllStandardError());
            return;
        }
    }
    port_ = QString::fromLatin1(process_.readLine()).trimmed().toInt();
    if (port_ <= 0)
        error_ = QStringLiteral("the FTP server gave no port");
}

FtpTestServer::~FtpTestServer()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    // The child gets 3 seconds to end by itself once its input is closed; after a kill the second
    // wait collects it before process_ is destroyed.
    process_.closeWriteChannel();
    if (!process_.waitForFinished(3000)) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

} // namespace tests
