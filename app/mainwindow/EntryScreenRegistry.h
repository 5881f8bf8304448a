#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace app {

// Makes one entry screen, new for each opening. The main window owns what it
// returns, shows it modally and destroys it when it has closed; the screen
// must therefore not delete itself on close. The screen reads everything it
// needs from gGlobalParam when it loads.
using EntryScreenFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

// The entry screens the main window can open, by form code (compared in
// upper case). A code without a screen opens nothing: the main window says
// that the screen is "currently under process". Screens are added in one
// place, registerBuiltEntryScreens (BuiltEntryScreens.cpp), which runs before
// the first lookup. Use from the user-interface thread only.
class EntryScreenRegistry {
public:
    // The program's registry, holding the built screens.
    static EntryScreenRegistry& instance();

    // Adds a screen or replaces the one registered for the code.
    void add(const QString& formCode, EntryScreenFactory factory);
    void remove(const QString& formCode);
    // The factory of the code; an empty function when there is none.
    EntryScreenFactory find(const QString& formCode) const;

private:
    QHash<QString, EntryScreenFactory> m_factories;
};

// Registers every entry screen that is built. Called once, by the first
// EntryScreenRegistry::instance().
void registerBuiltEntryScreens(EntryScreenRegistry& registry);

} // namespace app
