#pragma once

#include "platform/ui/GTMaskNum.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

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

// The control a field is shown in. A box named "txt" + the field name is
// copied by the field binding by its Tag: the Tag of a bound check box, list,
// text or date box is its binding word, whatever `tag` says, so a page's
// enabling rule steers those boxes by name. A field with a `controlName` of
// another prefix ("cbo", "chk", "opt") is left alone by the binding; its host
// moves the value through the field's property, and its Tag is `tag`.
enum class FieldKind {
    // A masked number box (GTMaskNum) with `tag` as its Tag; the column holds
    // its numeric value.
    Number,
    // A number box that the binding never copies (Tag "I"): the page's host
    // fills and reads it by itself.
    Skipped,
    // A check box (Tag "chk") captioned `caption`: the column holds 1 ticked,
    // 0 otherwise; it shows ticked only for a stored 1.
    CheckBox,
    // A drop-down list to pick from (Tag "cbo"): `items`, then the texts of
    // the first column of `itemsQuery`; the column holds the chosen text.
    List,
    // A masked text box in text mode (Tag "Z", or the field's `bindingTag`)
    // taking at most `maxLength` characters (0: no limit); the column holds
    // its text.
    Text,
    // A text box of several lines, as Text: Enter starts a new line, Tab
    // leaves the box.
    MultiLineText,
    // A masked text box in date mode (Tag "Z"), "__/__/____" when empty; the
    // column holds its text as shown. The name must contain "DATE" (any case),
    // which is how the binding tells a date box from a text box.
    Date,
    // Option buttons in a frame of their own, at most one chosen: the column
    // holds the `value` of the chosen option. The value sits in a hidden
    // number box with `tag` as its Tag; a value that is no option's (0 when the
    // page is blanked or the column is Null) chooses none, so a group that may
    // stay unanswered gives no option the value 0.
    OptionGroup,
};

// One button of an option group: its control name, caption, stored value and
// place within the group's frame.
struct OptionDescription {
    QString name{};
    QString caption{};
    double value = 0.0;
    QRect rect{};
};

struct FieldDescription {
    // The field, the table column and the property; the box is "txt" + name.
    QString name{};
    // The control's name when it is not "txt" + name (see FieldKind). A
    // number box of another name is never copied by the binding: a grey
    // filler, or a box its page fills by itself.
    QString controlName{};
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

    // Kinds other than Number.
    // The check box's caption.
    QString caption{};
    // The List's fixed entries, in order, and a fixed statement whose first
    // column gives the entries that follow them, in the order read
    // (refillList runs it; the page does not read the database by itself).
    QStringList items{};
    QString itemsQuery{};
    // The largest length of a Text or MultiLineText box; 0 for none. What
    // the user puts in is cut to it, never the text already in the box (a
    // stored text longer than it shows whole).
    int maxLength = 0;
    // The binding word of a Text or MultiLineText box ("EXPLAIN" for an
    // explanation); empty: "Z".
    QString bindingTag{};
    // Whether "/" typed in a Date box moves on to the next part of the date.
    bool slashMovesOn = false;
    // The OptionGroup's buttons; `rect` is the group's frame. The buttons
    // take the field's tab index, in this order.
    std::vector<OptionDescription> options{};

    // The property and its change notice when they are not named as the
    // field (the box and the column keep the field's name); value and
    // setValue take either name.
    QString propertyName{};
    // The box's tool tip.
    QString toolTip{};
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
    QString toolTip{};
    // A label whose caption the page's host sets at run time (setCaption):
    // it keeps its top left corner and height and takes the width of its text.
    bool sizedToText = false;
    bool italic = false;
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
    // The start sentinel takes tab position 0 unless a page places it after
    // its last field; the end sentinel comes after every field. The page
    // hands the focus it is given to its first stop in this order.
    int startSentinelTabIndex = 0;
    int endSentinelTabIndex = 41;
    // True: the end sentinel puts the focus back on the page's first open
    // box, so Tab circles within the page; it raises OnReachEnd only when no
    // box is open.
    bool endWrapsToFirstField = false;
};

// The rule that decides which controls of a page are enabled for the LEA of
// the working context (SetLEAType). Empty: the grade-code rule, unless the
// page's enablingUnchanged says that SetLEAType changes nothing.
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
    // True for a page without an enabling rule of its own: SetLEAType
    // changes no control (instead of the grade-code rule, which would close
    // every tagged box).
    bool enablingUnchanged = false;
    // True for a page whose boxes stand for boxes of the window itself: it
    // has neither a start nor an end stop, so Tab from its last open box goes
    // on to the window's control after the page, and Shift+Tab from its
    // first to the control before it.
    bool boxesOfTheWindow = false;
};

} // namespace entry
