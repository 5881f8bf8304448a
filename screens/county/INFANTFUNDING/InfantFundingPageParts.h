#pragma once

#include "entry/PageDescription.h"

#include <QRect>
#include <QString>

#include <QtGlobal>

#include <initializer_list>
#include <utility>

namespace entry {
class FieldGridControl;
}

namespace screens::county {

// What the infant funding pages share: their unit boxes (1500 x 300 twips,
// shown as "#,##0.00; (#,##0.00)"), their captions, their design state and
// the partner name lookups of the allocation and transfer pages.
namespace infantFundingPage {

inline constexpr const char* UnitFormat = "#,##0.00; (#,##0.00)";

// A unit box at a place (its top left corner), with its Tag, tab index and
// largest number of whole digits.
entry::FieldDescription unitField(const char* name, int left, int top, const char* tag, int tabIndex, int digits = 7);

// A caption of a control array (index -1 for a single label).
entry::LabelDescription label(const char* name, int index, const QString& text, QRect rect, bool bold = false,
    Qt::Alignment alignment = Qt::AlignLeft, const QString& toolTip = QString());

// Gives each box its tooltip and closes, greyed, every box whose Tag holds
// "disabled" or that is named among the closed ones: the state the page is
// built with, which the infant funding screen never changes by the LEA.
void applyDesignState(entry::FieldGridControl& page,
    std::initializer_list<std::pair<const char*, const char*>> toolTips,
    std::initializer_list<const char*> closedBoxes = {});

// The name of the open LEA in the directory with that district id (trimmed)
// and school id, of one of the LEA types (a list of numbers such as
// "3, 2, 5"): the working year's row, else the first open row of any year;
// empty for a blank id or no such LEA. Throws when the directory cannot be
// read.
QString directoryName(const QString& districtId, qint32 schoolId, const char* leaTypes);

} // namespace infantFundingPage

} // namespace screens::county
