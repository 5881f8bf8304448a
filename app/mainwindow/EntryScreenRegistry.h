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
// upper case): the windows of the installed screen catalogue
// (app/ScreenCatalogue.h), unless a screen was added here in their place. A
// code without a screen opens nothing: the main window says that the screen
// is "currently under process". Use from the user-interface thread only.
class EntryScreenRegistry {
public:
    // The program's registry.
    static EntryScreenRegistry& instance();

    // Adds a screen in place of the catalogue's for the code, or replaces the one added before.
    void add(const QString& formCode, EntryScreenFactory factory);
    // Removes the screen added for the code: the catalogue's opens again.
    void remove(const QString& formCode);
    // The factory of the code; an empty function when there is none.
    EntryScreenFactory find(const QString& formCode) const;

private:
    QHash<QString, EntryScreenFactory> m_factories;
};

} // namespace app
