/*
 * Makes room for a hidden button at the front of a button bar by shifting the existing buttons
 * right, then widens the bar and header to match.
 */
#include "screens/charter/common/LeadingButton.h"

#include <QPushButton>
#include <QString>

#include <algorithm>

namespace screens::charter {

QPushButton* addLeadingButton(
    QWidget* bar, QWidget* header, QPushButton* first, QPushButton* second, const QString& caption)
{
    auto* button = new QPushButton(caption, bar);
    button->setAutoDefault(false);
    const int gap = second->x() - first->x() - first->width();
    const int width = std::max(first->width(), button->sizeHint().width());
    const int step = width + gap;
    for (QPushButton* other : bar->findChildren<QPushButton*>())
        if (other != button)
            other->move(other->x() + step, other->y());
    // The loop has already moved `first`, so subtracting `step` gives its old place: from x 10
    // with a step of 106 it went to 116, and the new button lands at 10.
    button->setGeometry(first->x() - step, first->y(), width, first->height());
    button->hide();
    bar->resize(bar->width() + step, bar->height());
    header->resize(header->width() + step, header->height());
    return button;
}

} // namespace screens::charter
