#pragma once

#include "core/Utilities.h"
#include "entry/FieldGridControl.h"
#include "platform/ui/GTMaskNum.h"

// Also the printing of QString in failure messages.
#include "tests/entry/EntryTestDatabase.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>


namespace screens_test {

// A window that hosts one page as an entry screen does: the page fills it,
// and the host answers the page's OnEnter with one Tab.
template <typename Page>
class PageHost {
public:
    explicit PageHost(QSize size = {900, 480})
    {
        window.resize(size);
        page = new Page(&window);
        page->setGeometry(0, 0, size.width(), size.height());
        QObject::connect(page, &entry::FieldGridControl::OnEnter, page, [this] {
            ++enterCount;
            core::Utilities::MySendKeyForm(page->startSentinel());
        });
        QObject::connect(page, &entry::FieldGridControl::OnReachEnd, page, [this] { ++reachEndCount; });
    }

    // Shows the window and makes it the active one, so focus moves as for a user.
    bool show()
    {
        window.show();
        window.activateWindow();
        return QTest::qWaitForWindowActive(&window);
    }

    platform::ui::GTMaskNum* box(const QString& field) const { return page->box(field); }

    QWidget window;
    Page* page = nullptr; // owned by the window
    int enterCount = 0;
    int reachEndCount = 0;
};

// The name of the widget that has the focus ("" for none).
inline QString focusedName()
{
    const QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// The field names of a page's boxes, in description order.
inline QStringList fieldNames(const entry::FieldGridControl& page)
{
    QStringList names;
    for (const entry::FieldDescription& field : page.description().fields)
        names.append(field.name);
    return names;
}

// The pairs of visible controls standing directly on a canvas whose places
// overlap, each as "first/second" by object name; none on a sound layout.
inline QStringList overlappingControls(const QWidget& canvas)
{
    QList<QWidget*> placed;
    for (QWidget* control : canvas.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control->isVisible())
            placed.append(control);
    QStringList overlaps;
    for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype j = i + 1; j < placed.size(); ++j)
            if (placed[i]->geometry().intersects(placed[j]->geometry()))
                overlaps << placed[i]->objectName() + u'/' + placed[j]->objectName();
    return overlaps;
}

// The fields of a page whose boxes are enabled.
inline QStringList enabledFields(const entry::FieldGridControl& page)
{
    QStringList names;
    for (const QString& name : fieldNames(page))
        if (page.box(name)->isEnabled())
            names.append(name);
    return names;
}

} // namespace screens_test
