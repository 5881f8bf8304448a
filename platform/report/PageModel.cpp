/*
 * Finds text items on a laid-out page by sorting pointers to them, so the page's own print order
 * stays as it was.
 */
#include "platform/report/PageModel.h"

#include <algorithm>

namespace platform::report {

QStringList Page::texts() const
{
    std::vector<const PageItem*> texts;
    for (const PageItem& item : items) {
        if (item.kind == PageItemKind::Text)
            texts.push_back(&item);
    }
    // Tops compare exactly: an item one twip lower comes later however far left it stands.
    std::stable_sort(texts.begin(), texts.end(), [](const PageItem* a, const PageItem* b) {
        if (a->rect.top() != b->rect.top())
            return a->rect.top() < b->rect.top();
        return a->rect.left() < b->rect.left();
    });
    QStringList result;
    for (const PageItem* item : texts)
        result << item->text;
    return result;
}

std::vector<const PageItem*> Page::itemsOf(const QString& control) const
{
    // The pointers lead into items and hold only until that vector changes.
    std::vector<const PageItem*> found;
    for (const PageItem& item : items) {
        if (item.kind == PageItemKind::Text && item.control.compare(control, Qt::CaseInsensitive) == 0)
            found.push_back(&item);
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const PageItem* a, const PageItem* b) { return a->rect.top() < b->rect.top(); });
    return found;
}

} // namespace platform::report
