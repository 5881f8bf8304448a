#pragma once

#include "entry/FieldBinding.h"
#include "entry/FocusSentinel.h"
#include "entry/PageDescription.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <vector>

class QFrame;
class QLabel;
class QScrollBar;

namespace core {
class clsGlobalParam;
}

namespace platform::ui {
class GTMaskNum;
}

namespace entry {

class FieldBox;

// The frame of every data-entry page, built from a page description: one
// box per field (a masked number box, or a box of another kind, FieldKind)
// and the captions on a canvas (picChild) that
// keeps its design size, a viewport (picParent) that clips it, with two scroll
// bars (HScroll1, VScroll1) and a corner box (picDummy), and two focus
// sentinels on the page (txtDUMMYOnReachEndFocus before the first field,
// txtDUMMYOnReachEnd after the last) that tell the host the user entered the
// page or tabbed past its last enabled field. The page computes nothing and
// reads no database: its host copies values between the boxes and the row by
// box name (Controls() and the field binding).
//
// Events, in this order: Change (declared for pages with a residence choice;
// this frame never raises it), OnReachEnd, OnEnter and PropChanged (a box
// changed other than through its field's property: every edit of the user and
// every direct write of the field binding). The host answers OnEnter with one
// Tab (Utilities::MySendKeyForm), which brings the focus to the first enabled
// field, and a page without an open box (hasOpenBox) by handing the focus on
// past the page. A page that is given the focus itself (its section switcher
// shows it) hands it to its first stop, the start sentinel unless the page
// places that after its last field, so the user's next key reaches the first
// field; a page without any stop to take it raises OnReachEnd at once. A page
// whose Tab circles within it (endWrapsToFirstField) raises OnReachEnd only
// when it has no open box to go back to.
//
// Event handlers run under the central error handler with the page's module
// name and the procedure's name ("txtRegularADA_GradesTKTO3_GotFocus").
// Use from the user-interface thread only.
class FieldGridControl : public QWidget {
    Q_OBJECT

public:
    // The description must outlive the page (pages keep theirs static).
    explicit FieldGridControl(const PageDescription& description, QWidget* parent = nullptr);
    ~FieldGridControl() override;

    const PageDescription& description() const { return m_description; }

    // Applies the page's enabling rule for the LEA of the working context
    // (the grade-code rule unless the page brings its own). GParam is not
    // changed. Hosts call it after each layout of their pages.
    void SetLEAType(core::clsGlobalParam& GParam);

    // The shared county and district of residence (gResCountyID,
    // gResSchoolDistrictID) as decimal text.
    QString RES_COUNTY_ID() const;
    QString RES_SCHOOL_DISTRICT_ID() const;

    // The field properties, by field name (case does not matter). Reading
    // gives the box's numeric value, never its shown text; a field without a
    // property reads 0. Writing stores the value into the box without raising
    // PropChanged; the user's next edit raises it again. A field without a
    // property is not written.
    bool hasProperty(const QString& field) const;
    double value(const QString& field) const;
    void setValue(const QString& field, double newValue);

    // The other kinds' properties, written as the number boxes' are. value and
    // setValue serve check boxes (1 ticked, 2 greyed, 0 not; a write ticks
    // only for 1 and greys only for 2; a greyed box is stored as 0)
    // and option groups (the chosen option's value; a value that is no
    // option's chooses none). text and setText serve text, date and list
    // boxes (a list chooses the entry of that text, case aside, or none);
    // other kinds read "" and are not written.
    QString text(const QString& field) const;
    void setText(const QString& field, const QString& newText);

    // Empties a list box and fills it again with its entries and those of
    // its query, nothing chosen. Errors go to the central error handler
    // (procedure "ClearCombo"). Hosts call it before they load a row.
    void refillList(const QString& field);

    // The caption of a label (control name and array index, -1 for a single
    // label; names compared with case), and its write at run time. A label
    // sized to its text takes the text's width, and widens the canvas when it
    // would run past its edge. No such label: "" / nothing.
    QString caption(const QString& label, int index = -1) const;
    void setCaption(const QString& label, int index, const QString& newCaption);
    void setCaption(const QString& label, const QString& newCaption) { setCaption(label, -1, newCaption); }

    // Every control of the page: picParent, picChild, HScroll1, VScroll1,
    // picDummy, the field boxes (an option group's hidden value box, its
    // frame and its buttons) and the captions in description order, then
    // txtDUMMYOnReachEndFocus and txtDUMMYOnReachEnd. The position of a
    // control is its index for SetLEAType.
    ControlCollection Controls() const;

    // The box of a field (case does not matter); null for no such field.
    platform::ui::GTMaskNum* box(const QString& field) const;
    // The control of a field of any kind, named "txt" + the field name or
    // its control name: the number box, the check box, the list, the text
    // box, or an option group's hidden value box (its buttons sit in "fra" +
    // the field name). Null for no such field.
    QWidget* control(const QString& field) const;

    // Pixel geometry, for hosts and tests.
    QFrame* viewport() const { return m_picParent; }
    QWidget* canvas() const { return m_picChild; }
    QScrollBar* horizontalBar() const { return m_hScroll; }
    QScrollBar* verticalBar() const { return m_vScroll; }
    QWidget* cornerBox() const { return m_picDummy; }
    // The page's last control in its tab order that takes the focus at all
    // (a window that puts its own controls after the page links them to it).
    QWidget* lastTabStop() const;
    FocusSentinel* startSentinel() const { return m_startSentinel; }
    FocusSentinel* endSentinel() const { return m_endSentinel; }
    // Whether a box of the page takes the focus by Tab (enabled, shown and a
    // tab stop): an open box.
    bool hasOpenBox() const;
    // Gives the focus to the open box first in the page's tab order; false
    // when there is none.
    bool focusFirstOpenBox();
    // The canvas position within the viewport's client area (0, 0 at its
    // top left corner; negative when scrolled).
    QPoint canvasPosition() const;

signals:
    void Change();
    void OnReachEnd();
    void OnEnter();
    void PropChanged();
    // The property-changed notice of a field's change handler, naming the
    // property as the page spells it.
    void propertyChanged(const QString& propertyName);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Field {
        const FieldDescription* description;
        platform::ui::GTMaskNum* box;
        QString propertyName;
        // The field's controls when it is not a number box (box is then null).
        FieldBox* kindBox = nullptr;
    };

    QString propertyNameOf(const FieldDescription& description) const;
    void buildFrame();
    void buildFields();
    void buildLabels();
    void buildTabOrder();
    void connectField(const Field& field);
    void buildKindField(const FieldDescription& description);
    void connectKindField(const Field& field);
    void kindGotFocus(const Field& field, QWidget* control);
    QLabel* labelNamed(const QString& name, int index) const;

    const Field* fieldNamed(const QString& name) const;
    QRect pixels(const QRect& twipsRect) const;
    int pixels(int twips) const;

    // Layout and scrolling, in pixels.
    void ResizeIt();
    void placeBars();
    void moveCanvas(int left, int top);
    int viewportInnerWidth() const;
    int viewportInnerHeight() const;
    // The viewport's client width less the vertical bar when it shows.
    int visibleCanvasWidth() const;
    void Vertical_Scroll(int visibleTop, int visibleBottom, int fieldTop);
    void Horizontal_Scroll(int visibleLeft, int visibleRight, int fieldLeft);
    void fieldGotFocus(const Field& field);
    void fieldChanged(const Field& field);
    QWidget* firstOpenBox() const;

    const PageDescription& m_description;
    double m_scale = 1.0;
    QFrame* m_picParent = nullptr;
    QWidget* m_picChild = nullptr;
    QScrollBar* m_hScroll = nullptr;
    QScrollBar* m_vScroll = nullptr;
    QWidget* m_picDummy = nullptr;
    FocusSentinel* m_startSentinel = nullptr;
    FocusSentinel* m_endSentinel = nullptr;
    std::vector<Field> m_fields;
    // The sentinels and the fields' stops in the page's tab order.
    std::vector<QWidget*> m_tabOrder;
    QHash<QString, qsizetype> m_fieldIndex; // upper-cased field name -> m_fields
    ControlCollection m_labels;
    // True from a write through a field property until that write is over.
    bool m_bSettingValue = false;
};

} // namespace entry
