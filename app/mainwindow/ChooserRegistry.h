#pragma once

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class QDialog;
class QWidget;

namespace core {
class clsGlobalParam;
}

namespace app {

// Makes one report chooser of the main window, new for each opening, handed
// the main window's working context (its GlobeParam) and the report family
// the opening command stands for. The caller owns what it returns, shows it
// modally and destroys it when it has closed.
using ChooserFactory = std::function<std::unique_ptr<QDialog>(
    QWidget* parent, const core::clsGlobalParam& globeParam, qint16 family)>;

// The report choosers the main window opens by name (such as "frmRevReport"),
// filled by the screens that build them. Use from the user-interface thread only.
class ChooserRegistry {
public:
    static ChooserRegistry& instance();

    // Adds the chooser of the name, or replaces the one added before; an empty factory removes it.
    void add(const QString& name, ChooserFactory factory);
    // The factory of the name; an empty function when there is none.
    ChooserFactory find(const QString& name) const;

private:
    QHash<QString, ChooserFactory> m_factories;
};

} // namespace app
