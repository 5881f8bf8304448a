/*
 * Keeps report chooser factories by name in one shared map; add fills or clears an entry, and find
 * hands back a copy of the factory.
 */
#include "app/mainwindow/ChooserRegistry.h"

#include <QDialog>

namespace app {

ChooserRegistry& ChooserRegistry::instance()
{
    static ChooserRegistry registry;
    return registry;
}

void ChooserRegistry::add(const QString& name, ChooserFactory factory)
{
    if (factory)
        m_factories.insert(name, std::move(factory));
    else
        m_factories.remove(name);
}

ChooserFactory ChooserRegistry::find(const QString& name) const
{
    return m_factories.value(name);
}

} // namespace app
