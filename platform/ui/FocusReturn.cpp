#include "platform/ui/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <map>

namespace platform::ui {

namespace {

// Follows the focus of every window and the modal windows' opening and
// closing, for the whole application.
class FocusReturn : public QObject {
public:
    explicit FocusReturn(QObject* parent)
        : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now)
                m_lastFocus[now->window()] = now;
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Show && type != QEvent::Hide && type != QEvent::EnabledChange
                && type != QEvent::WindowActivate)
            || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow())
            return false;
        if (type == QEvent::Show && window->isModal())
            opened(window);
        else if (type == QEvent::Hide && window->isModal())
            closed(window);
        else if (type == QEvent::EnabledChange || type == QEvent::WindowActivate)
            restoreFocus(window);
        return false;
    }

private:
    void opened(QWidget* dialog)
    {
        QWidget* active = QApplication::activeWindow();
        const bool known = m_openers.count(dialog) > 0;
        m_openers[dialog] = active != dialog ? active : nullptr;
        if (!known)
            connect(dialog, &QObject::destroyed, this, [this, dialog] {
                m_openers.erase(dialog);
                m_lastFocus.erase(dialog);
                m_owed.erase(dialog);
            });
    }

    // The window below the closed one: the modal window left on top (the
    // screen the dialog came from), else the window that was active when it
    // opened.
    void closed(QWidget* dialog)
    {
        QPointer<QWidget> opener;
        if (const auto found = m_openers.find(dialog); found != m_openers.end()) {
            opener = found->second;
            m_openers.erase(found);
        }
        QWidget* below = QApplication::activeModalWidget();
        if (!below || below == dialog || !below->isVisible())
            below = opener;
        if (!below || below == dialog || !below->isVisible())
            return;
        m_owed[below] = true;
        below->activateWindow();
        restoreFocus(below);
    }

    // A window owed its focus gets it back in the box that had it last, once
    // that box can take it (a busy screen is enabled again).
    void restoreFocus(QWidget* window)
    {
        const auto owed = m_owed.find(window);
        if (owed == m_owed.end())
            return;
        const auto last = m_lastFocus.find(window);
        QWidget* box = last != m_lastFocus.end() ? last->second.data() : nullptr;
        if (!box || box->window() != window) {
            m_owed.erase(owed);
            return;
        }
        if (!box->isVisible() || !box->isEnabled())
            return;
        m_owed.erase(owed);
        if (QApplication::focusWidget() != box)
            box->setFocus(Qt::ActiveWindowFocusReason);
    }

    std::map<QObject*, QPointer<QWidget>> m_openers;
    std::map<QObject*, QPointer<QWidget>> m_lastFocus;
    std::map<QObject*, bool> m_owed;
};

} // namespace

void returnFocusAfterDialogs()
{
    static QPointer<FocusReturn> installed;
    if (installed || !qApp)
        return;
    installed = new FocusReturn(qApp);
    qApp->installEventFilter(installed);
}

} // namespace platform::ui
