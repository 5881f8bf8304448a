#include "app/mainwindow/EntryScreenRegistry.h"

#include <QDialog>

namespace app {

EntryScreenRegistry& EntryScreenRegistry::instance()
{
    static EntryScreenRegistry registry = [] {
        EntryScreenRegistry built;
        registerBuiltEntryScreens(built);
        return built;
    }();
    return registry;
}

void EntryScreenRegistry::add(const QString& formCode, EntryScreenFactory factory)
{
    m_factories.insert(formCode.toUpper(), std::move(factory));
}

void EntryScreenRegistry::remove(const QString& formCode)
{
    m_factories.remove(formCode.toUpper());
}

EntryScreenFactory EntryScreenRegistry::find(const QString& formCode) const
{
    return m_factories.value(formCode.toUpper());
}

} // namespace app
