#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLockFile;

namespace platform {

// Marks the one running copy of the program for this user, by a name such as
// "TQ Gatherix-17.0.0_APPLICATION_MUTEX" (copies of other versions use other
// names and run side by side). The mark is a lock file plus a local socket in
// the user's runtime folder ($XDG_RUNTIME_DIR, or a private folder named for
// the user id under $TMPDIR, by default /tmp, or when another user holds that
// name, a private folder in the user's cache folder), all private to the
// user. A copy that finds the mark
// taken asks the running copy to come to the front and then ends:
//
//     SingleInstance instance(mutexName);
//     if (!instance.tryAcquire()) {
//         instance.signalRunningInstance();
//         return 0;
//     }
//     connect(&instance, &SingleInstance::activationRequested, window, raiseAndActivate);
//
// A lock left behind by a copy that crashed is taken over. Use from the UI
// thread; the request of another copy arrives through its event loop.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    explicit SingleInstance(const QString& mutexName, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this is the only copy (also when the mark cannot be made at
    // all: the program then starts normally, with a warning).
    bool tryAcquire();
    // Asks the copy holding the mark to raise its window; false when it did
    // not answer within the timeout.
    bool signalRunningInstance(int timeoutMilliseconds = 3000);
    // Gives up the mark (also done on destruction).
    void release();

    bool isHeld() const { return m_lock != nullptr; }

    // The file name that stands for a mutex name: characters other than
    // letters, digits, ".", "_" and "-" become "_".
    static QString fileNameFor(const QString& mutexName);
    // The private runtime folder, made if needed; empty when none is usable.
    static QString runtimeFolder();

signals:
    // Another copy asked this one to come to the front.
    void activationRequested();

private:
    void acceptConnections();
    QString basePath() const;

    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

} // namespace platform
