/*
 * Turns a class name into an object from a shared library: the name is checked, the part before
 * the dot is resolved to a real file in the component folder, the library is loaded and its ABI
 * version compared, and its factory is called. One process-wide state holds the folder and the
 * factories already found, keyed by real path, and a single mutex guards both. The loading helpers
 * hand the cause of a failure back through a reason string, which createRawObject logs before it
 * answers null.
 */
#include "platform/component/ComponentFactory.h"

#include "platform/component/ComponentAbi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QtDebug>

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <optional>

namespace platform::component {
namespace {

struct FactoryState {
    std::mutex mutex;
    QString folder;
    // Libraries stay loaded for the life of the program, so the module-level
    // state of a component outlives the objects created from it.
    std::map<QString, CreateObjectFunction> factories;
};

FactoryState& state()
{
    static FactoryState instance;
    return instance;
}

// Reads the folder without locking, so the caller must hold the mutex. std::mutex is not
// recursive, which is why createRawObject calls this and not componentFolder.
QString folderLocked(const FactoryState& s)
{
    if (!s.folder.isEmpty())
        return s.folder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/components");
}

void refuse(const QString& className, const QString& reason)
{
    qWarning().noquote() << QStringLiteral("Component class \"%1\" not present: %2").arg(className, reason);
}

bool isValidClassName(const QString& className)
{
    // Anchored at both ends, so a name holds exactly one dot and no slash: "Ruleforge.clsValidate"
    // matches, "../x.clsA" and "Ruleforge.clsV2" do not. The library name cut from it is thus a
    // plain file name.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_]+\\.cls[A-Za-z]+")));
    return pattern.match(className).hasMatch();
}

// The library's real path, when lib<Name>.so is a regular file directly inside
// the component folder (a symbolic link is followed, but must stay inside).
std::optional<QString> libraryPath(const QString& folder, const QString& componentName, QString& reason)
{
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (realFolder.isEmpty()) {
        reason = QStringLiteral("the component folder %1 does not exist").arg(folder);
        return std::nullopt;
    }
    const QFileInfo candidate(realFolder + QStringLiteral("/lib") + componentName + QStringLiteral(".so"));
    const QString realPath = candidate.canonicalFilePath();
    if (realPath.isEmpty()) {
        reason = QStringLiteral("%1 does not exist").arg(candidate.filePath());
        return std::nullopt;
    }
    const QFileInfo real(realPath);
    // Both sides are canonical, so a link is judged by where it ends. A target in a subfolder is
    // refused too, since its parent is not the folder itself.
    if (real.absolutePath() != realFolder) {
        reason = QStringLiteral("%1 leads outside the component folder").arg(candidate.filePath());
        return std::nullopt;
    }
    if (!real.isFile()) {
        reason = QStringLiteral("%1 is not a file").arg(candidate.filePath());
        return std::nullopt;
    }
    return realPath;
}

CreateObjectFunction loadFactory(const QString& path, QString& reason)
{
    // RTLD_NOW makes an unresolved function fail here instead of at a later call. RTLD_LOCAL keeps
    // the library's symbols out of the lookup for others, as every component exports the same two
    // names.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* error = dlerror();
        reason = QStringLiteral("cannot load %1: %2").arg(path, QString::fromLocal8Bit(error ? error : ""));
        return nullptr;
    }
    // The handle is never closed, even when the library is refused below:
    // unloading code whose initialisers have run is not worth the risk.
    auto version = reinterpret_cast<AbiVersionFunction>(dlsym(handle, AbiVersionSymbol));
    if (version == nullptr) {
        reason = QStringLiteral("%1 exports no %2").arg(path, QLatin1String(AbiVersionSymbol));
        return nullptr;
    }
    if (const int found = version(); found != ComponentAbiVersion) {
        reason = QStringLiteral("%1 has interface version %2, expected %3").arg(path).arg(found).arg(ComponentAbiVersion);
        return nullptr;
    }
    auto create = reinterpret_cast<CreateObjectFunction>(dlsym(handle, CreateObjectSymbol));
    if (create == nullptr)
        reason = QStringLiteral("%1 exports no %2").arg(path, QLatin1String(CreateObjectSymbol));
    return create;
}

} // namespace

QString componentFolder()
{
    FactoryState& s = state();
    std::lock_guard lock(s.mutex);
    return folderLocked(s);
}

void setComponentFolder(const QString& folder)
{
    FactoryState& s = state();
    std::lock_guard lock(s.mutex);
    // An empty folder brings back the default. A relative one is made absolute now, so a later
    // change of the working directory does not move it.
    s.folder = folder.isEmpty() ? QString() : QDir(folder).absolutePath();
}

void* createRawObject(const QString& className, const char* interfaceId)
{
    if (!isValidClassName(className)) {
        refuse(className, QStringLiteral("not a valid class name"));
        return nullptr;
    }
    const QString componentName = className.section(QLatin1Char('.'), 0, 0);

    FactoryState& s = state();
    CreateObjectFunction create = nullptr;
    {
        // Held while loading, so two threads asking for the same library load it once. The
        // library's initialisers run under it too and must not call back into this factory.
        std::lock_guard lock(s.mutex);
        QString reason;
        const std::optional<QString> path = libraryPath(folderLocked(s), componentName, reason);
        if (!path) {
            refuse(className, reason);
            return nullptr;
        }
        // The path was resolved afresh just before, so a library whose file has gone is refused
        // even if its factory is still in the map.
        if (auto found = s.factories.find(*path); found != s.factories.end()) {
            create = found->second;
        } else {
            create = loadFactory(*path, reason);
            if (create == nullptr) {
                refuse(className, reason);
                return nullptr;
            }
            s.factories.emplace(*path, create);
        }
    }

    // Runs after the lock is released, so a component's constructor may itself create other
    // components.
    void* object = create(className.toUtf8().constData(), interfaceId);
    if (object == nullptr)
        refuse(className, QStringLiteral("the library offers no such class with interface %1")
                              .arg(QLatin1String(interfaceId)));
    return object;
}

} // namespace platform::component
