#include "core/Utilities.h"

#include "core/AppTitle.h"
#include "platform/instance/SingleInstance.h"

#include <QCoreApplication>
#include <QPointer>

namespace core::Utilities {

namespace {

// The mark this copy holds. Owned by the application object, so it is gone
// before the application is.
QPointer<platform::SingleInstance>& heldMark()
{
    static QPointer<platform::SingleInstance> mark;
    return mark;
}

// The name kept by IsAppInstance, used again when asking the running copy.
QString& lastMutexName()
{
    static QString name;
    return name;
}

void dropMark(QPointer<platform::SingleInstance>& mark)
{
    if (mark) {
        mark->release();
        mark->deleteLater();
    }
    mark.clear();
}

} // namespace

QString appMutexName()
{
    return QStringLiteral("%1-%2.%3.%4")
        .arg(QLatin1String(kAppTitle))
        .arg(VENTRASOL_VERSION_MAJOR)
        .arg(VENTRASOL_VERSION_MINOR)
        .arg(VENTRASOL_VERSION_PATCH);
}

bool IsAppInstance()
{
    lastMutexName() = appMutexName() + QStringLiteral("_APPLICATION_MUTEX");
    return !WeAreAlone(lastMutexName());
}

bool WeAreAlone(const QString& mutexName)
{
    auto* candidate = new platform::SingleInstance(mutexName, QCoreApplication::instance());
    if (!candidate->tryAcquire()) {
        candidate->deleteLater();
        return false;
    }
    dropMark(heldMark());
    heldMark() = candidate;
    return true;
}

void EndApp()
{
    dropMark(heldMark());
}

bool SetFocusToApplication()
{
    const QString name = lastMutexName().isEmpty() ? appMutexName() + QStringLiteral("_APPLICATION_MUTEX")
                                                   : lastMutexName();
    platform::SingleInstance other(name);
    return other.signalRunningInstance();
}

platform::SingleInstance* appInstance()
{
    return heldMark().data();
}

} // namespace core::Utilities
