/*
 * Finds the maker of an entry screen by upper-cased form code: a screen added at run time wins
 * over the catalogue's window.
 */
#include "app/mainwindow/EntryScreenRegistry.h"

#include "app/ScreenCatalogue.h"

#include <QDialog>

namespace app {

EntryScreenRegistry& EntryScreenRegistry::instance()
{
    static EntryScreenRegistry registry;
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
    const auto added = m_factories.constFind(formCode.toUpper());
    if (added != m_factories.constEnd())
        return *added;
    const ScreenCatalogueLine* line = screenCatalogueLine(formCode);
    // A catalogue line may have no window; either way the caller gets an empty function and must
    // test it before calling.
    if (!line || !line->window)
        return {};
    return line->window;
}

} // namespace app
