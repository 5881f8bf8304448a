#pragma once

#include "entry/FieldGridControl.h"

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace screens_test {

// The controls a user reaches by Tab on a page, as its data orders them: the
// enabled fields with a tab stop before the end sentinel, by tab position.
inline QStringList tabStopsFromData(const entry::FieldGridControl& page)
{
    std::vector<std::pair<int, QString>> stops;
    for (const entry::FieldDescription& field : page.description().fields) {
        QWidget* control = page.control(field.name);
        if (!field.tabStop || field.kind == entry::FieldKind::OptionGroup || !control || !control->isEnabled()
            || field.tabIndex >= page.description().frame.endSentinelTabIndex)
            continue;
        stops.emplace_back(field.tabIndex, control->objectName());
    }
    std::stable_sort(stops.begin(), stops.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList names;
    for (const auto& stop : stops)
        names << stop.second;
    return names;
}

// Presses `key` in the focused control until the page's end sentinel has the
// focus (at most `limit` times); the names of the controls passed on the way.
inline QStringList walkToEnd(const entry::FieldGridControl& page, Qt::Key key, int limit = 200)
{
    QStringList passed;
    for (int i = 0; i < limit; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused || focused == page.endSentinel())
            break;
        passed << focused->objectName();
        QTest::keyClick(focused, key);
    }
    return passed;
}

} // namespace screens_test
