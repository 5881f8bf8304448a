/*
 * Gives a test its own copy of an installation made by the make-installation script. The script
 * runs once per process for each kind of demo data, and its result is kept as a template. Each
 * FreshInstallation then copies the template into its own temporary folder, so tests can change
 * their files without touching each other's. Failures travel as error texts, empty on success,
 * from the script or the copy up to error_.
 */
#include "tests/support/FreshInstallation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <map>
#include <memory>
#include <mutex>

namespace tests {

namespace {

// Two minutes for the whole run of the script.
constexpr int kScriptTimeoutMs = 120000;

QString scriptPath()
{
    return QStringLiteral(VENTRASOL_SOURCE_DIR "/scripts/make-installation");
}

// The installation built once per process and kind; copies are made from it.
struct Template
{
    // Owns the folder on disk: it is removed with the Template, so the template must stay alive
    // while copies are made.
    std::unique_ptr<QTemporaryDir> folder;
    QString basePath;
    QString error;
};

Template buildTemplate(DemoData demo)
{
    Template result;
    result.folder = std::make_unique<QTemporaryDir>();
    if (!result.folder->isValid()) {
        result.error = QStringLiteral("cannot create a temporary folder: ") + result.folder->errorString();
        return result;
    }
    result.basePath = result.folder->filePath(QStringLiteral("template"));
    const MakeInstallationRun run = runMakeInstallation(result.basePath, demo);
    if (run.exitCode != 0)
        result.error = QStringLiteral("make-installation failed (%1): %2").arg(run.exitCode).arg(run.output);
    return result;
}

const Template& templateFor(DemoData demo)
{
    static std::mutex mutex;
    static std::map<DemoData, Template> templates;
    // Held while the script runs, so a second thread waits for the template and does not build
    // another.
    const std::lock_guard<std::mutex> lock(mutex);
    auto found = templates.find(demo);
    // A failed build is kept as well: later calls get the same error at once and the script is not
    // run again.
    if (found == templates.end())
        found = templates.emplace(demo, buildTemplate(demo)).first;
    // The reference stays valid after the lock is released, as a std::map does not move its
    // elements and none is removed here.
    return found->second;
}

// Copies the folder tree `from` to `to`, keeping each entry's permissions.
QString copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return QStringLiteral("cannot create ") + to;
    const QDir source(from);
    const auto entries = source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // A link to a folder is not walked into, so a link pointing upwards cannot make the
        // recursion endless.
        if (entry.isDir() && !entry.isSymLink()) {
            const QString error = copyTree(entry.filePath(), target);
            if (!error.isEmpty())
                return error;
        } else if (!QFile::copy(entry.filePath(), target)) {
            return QStringLiteral("cannot copy ") + entry.filePath();
        }
        QFile::setPermissions(target, entry.permissions());
    }
    // Done last, because a folder without write permission would refuse the entries copied into
    // it.
    QFile::setPermissions(to, QFileInfo(from).permissions());
    return {};
}

} // namespace

MakeInstallationRun runMakeInstallation(const QString& folder, DemoData demo)
{
    QStringList arguments{scriptPath()};
    if (demo == DemoData::Excluded)
        arguments << QStringLiteral("--no-demo");
    arguments << folder;

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("bash"), arguments);
    MakeInstallationRun run;
    // Also false when bash could not be started, not only when the time ran out.
    if (!process.waitForFinished(kScriptTimeoutMs)) {
        process.kill();
        // Waits for the killed process to end before the QProcess is destroyed.
        process.waitForFinished();
        run.output = QStringLiteral("make-installation did not finish: ") + process.errorString();
        return run;
    }
    run.output = QString::fromLocal8Bit(process.readAll());
    // After a crash the exit code means nothing, so -1 keeps it from being taken for success.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return run;
}

FreshInstallation::FreshInstallation(DemoData demo)
{
    const Template& source = templateFor(demo);
    if (!source.error.isEmpty()) {
        error_ = source.error;
        return;
    }
    if (!folder_.isValid()) {
        error_ = QStringLiteral("cannot create a temporary folder: ") + folder_.errorString();
        return;
    }
    basePath_ = folder_.filePath(QStringLiteral("FY2017"));
    // On an error the folder may hold part of the tree, so error_ has to be looked at before the
    // files are used.
    error_ = copyTree(source.basePath, basePath_);
}

} // namespace tests
