#pragma once

#include "entry/PageDescription.h"

#include <QString>

namespace screens::county::attcoe {

// The county office attendance pages 1 and 2 show their figures in boxes of
// one size and one format, with a blank before the negative section.
constexpr int BoxWidth = 1500;
constexpr int BoxHeight = 300;
inline const QString PageFormat = QStringLiteral("#,##0.00; (#,##0.00)");
// The design grey of the boxes that never take input.
inline const QColor ClosedColour(224, 224, 224);

// One box of a page: its column (the box is "txt" + column), place, tab
// position and role word.
struct Box {
    const char* column;
    int left;
    int top;
    int tabIndex;
    const char* tag;
    // A total: no tab stop.
    bool total;
    // A box with its property and handlers (else bound by name only).
    bool hasProperty;
};

inline entry::FieldDescription fieldOf(const Box& box)
{
    entry::FieldDescription field;
    field.name = QString::fromLatin1(box.column);
    field.tag = QString::fromLatin1(box.tag);
    field.tabIndex = box.tabIndex;
    field.rect = {box.left, box.top, BoxWidth, BoxHeight};
    field.format = PageFormat;
    field.tabStop = !box.total;
    field.hasProperty = box.hasProperty;
    if (field.tag.contains(QLatin1String("disabled")) && !box.hasProperty)
        field.backColor = ClosedColour;
    return field;
}

// One caption of a page.
struct Caption {
    const char* name;
    int index;
    const char* text;
    int left;
    int top;
    int width;
    int height;
    bool bold;
    Qt::Alignment alignment;
};

inline entry::LabelDescription labelOf(const Caption& caption)
{
    return {.name = QString::fromLatin1(caption.name), .index = caption.index,
        .text = QString::fromLatin1(caption.text), .rect = {caption.left, caption.top, caption.width, caption.height},
        .bold = caption.bold, .alignment = caption.alignment};
}

} // namespace screens::county::attcoe
