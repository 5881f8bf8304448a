/*
 * Keeps one process-wide pointer in a function-local static that the setter and the getter share,
 * null until something is installed.
 */
#include "app/MainWindowServices.h"

namespace app {

namespace {

MainWindowServices*& installedServices()
{
    static MainWindowServices* services = nullptr;
    return services;
}

} // namespace

MainWindowServices::~MainWindowServices() = default;

void setMainWindowServices(MainWindowServices* services)
{
    installedServices() = services;
}

MainWindowServices* mainWindowServices()
{
    return installedServices();
}

} // namespace app
