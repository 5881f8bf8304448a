#pragma once

#include "platform/ui/GTMaskNum.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace core {
class clsGlobalParam;
}

namespace entry {

class FieldGridControl;

// What a field grid page is, as data: its boxes, its captions and the
// geometry of its frame. Every position and size is in twips (1440 to the
// inch) from the top left corner of the control's container.

// The control a field is shown in. Every field of the pages built so far is a
// masked number box; other kinds join when a page needs them.
enum class FieldKind { Number };

struct FieldDescription {
    // The field, the table column and the property; the box is "txt" + name.
    QString name{};
    FieldKind kind = FieldKind::Number;
    // The design-time role word: empty, "disabled" or grade codes ("K;O;T;3").
    QString tag{};
    int tabIndex = 0;
    QRect rect{};
    QString format = QString::fromLatin1(platform::ui::GTMaskNum::defaultFormat);
    int decimals = 2;
    // Digits accepted before the decimal point.
    int digits = 7;
    bool negativeAllowed = false;
    // The design background; an invalid colour is the system window colour.
    QColor backColor{};
    bool bold = false;
    // Whether Tab stops at the box (when it is enabled).
    bool tabStop = true;
    // Whether the field has its read/write property and its box's change,
    // key and focus handlers. A box without them is only filled and read by
    // the field binding.
    bool hasProperty = true;
};

struct LabelDescription {
    // The control name; captions of one control array share it.
    QString name{};
    // The position in its control array, -1 for a single label.
    int index = -1;
    // Shown exactly as given, wrapped at word boundaries within the rect.
    QString text{};
    QRect rect{};
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// The frame controls of a page at their design places: the viewport and the
// two sentinels on the page, the canvas, bars and corner box in the viewport.
struct FrameGeometry {
    QRect viewport{0, 0, 13335, 6570};
    // The canvas keeps its design size; only its position changes.
    QPoint canvasPosition{60, 60};
    QSize canvasSize{13155, 6120};
    QRect horizontalBar{0, 5400, 4935, 255};
    QRect verticalBar{5280, 1440, 255, 4215};
    QRect cornerBox{0, 0, 100, 50};
    QRect startSentinel{240, 5160, 375, 315};
    QRect endSentinel{240, 3000, 375, 285};
    // The start sentinel takes tab position 0; the end sentinel comes after
    // every field.
    int endSentinelTabIndex = 41;
};

// The rule that decides which controls of a page are enabled for the LEA of
// the working context (SetLEAType). Empty: the grade-code rule.
using EnablingRule = std::function<void(FieldGridControl& page, const core::clsGlobalParam& GParam)>;

struct PageDescription {
    // The module name of the page's error reports ("ctlATT_SD_1").
    QString moduleName{};
    FrameGeometry frame{};
    // The page's default font: the family MS Sans Serif stands for, at this size.
    double fontPointSize = 8.25;
    // Whether the properties and their change notices spell the field names
    // in capitals (the box and the column keep the field's own spelling).
    bool propertyNamesInCapitals = false;
    std::vector<FieldDescription> fields{};
    std::vector<LabelDescription> labels{};
    EnablingRule enablingRule{};
};

} // namespace entry
