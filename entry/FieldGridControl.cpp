#include "entry/FieldGridControl.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "entry/FieldBoxes.h"
#include "entry/FocusSentinel.h"
#include "entry/GradeCodeRule.h"
#include "platform/errors/Trap.h"
#include "platform/report/FontMapping.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QPointer>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace entry {

namespace {

// The pixels a one-line text needs: a bold text's last letter may reach past
// its advance.
int textWidth(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QRect laidOut = metrics.boundingRect(QRect(0, 0, 100000, 1000), Qt::AlignLeft | Qt::AlignTop, text);
    return std::max({metrics.horizontalAdvance(text), metrics.boundingRect(text).width(), laidOut.width()});
}

using platform::errors::guardSlot;
using platform::ui::GTMaskNum;

// The viewport keeps this margin to the page's left edge, and is this much
// narrower and lower than the page.
constexpr int viewportLeftTwips = 50;
constexpr int viewportShrinkTwips = 100;

// A scroll step of a bar whose range is `maximum`; halves go to the even
// neighbour. A bar takes no step below 1: it then keeps the step it has.
void setStep(QScrollBar* bar, int maximum, int divisor, void (QScrollBar::*setter)(int))
{
    const int step = static_cast<int>(std::nearbyint(static_cast<double>(maximum) / divisor));
    if (step >= 1)
        (bar->*setter)(step);
}

} // namespace

FieldGridControl::FieldGridControl(const PageDescription& description, QWidget* parent)
    : QWidget(parent)
    , m_description(description)
    , m_scale(platform::ui::screenScale(parent))
{
    QFont pageFont = font();
    pageFont.setFamily(platform::report::installedFamily(QStringLiteral("MS Sans Serif")));
    pageFont.setPointSizeF(m_description.fontPointSize);
    setFont(pageFont);

    buildFrame();
    buildFields();
    buildLabels();
    buildTabOrder();

    const FrameGeometry& frame = m_description.frame;
    resize(pixels(frame.viewport.width() + viewportShrinkTwips), pixels(frame.viewport.height() + viewportShrinkTwips));
    ResizeIt();
    m_picChild->installEventFilter(this);
}

FieldGridControl::~FieldGridControl() = default;

// --- building ---------------------------------------------------------------

void FieldGridControl::buildFrame()
{
    const FrameGeometry& frame = m_description.frame;

    // The sentinels lie under the viewport: they take the focus unseen.
    m_startSentinel = new FocusSentinel(this);
    m_startSentinel->setObjectName(QStringLiteral("txtDUMMYOnReachEndFocus"));
    m_startSentinel->setGeometry(pixels(frame.startSentinel));
    m_endSentinel = new FocusSentinel(this);
    m_endSentinel->setObjectName(QStringLiteral("txtDUMMYOnReachEnd"));
    m_endSentinel->setGeometry(pixels(frame.endSentinel));
    const QString module = m_description.moduleName;
    connect(m_startSentinel, &FocusSentinel::focusEntered, this, [this, module] {
        guardSlot(module, QStringLiteral("txtDUMMYOnReachEndFocus_GotFocus"), [this] { emit OnEnter(); });
    });
    connect(m_endSentinel, &FocusSentinel::focusEntered, this, [this, module] {
        guardSlot(module, QStringLiteral("txtDUMMYOnReachEnd_GotFocus"), [this] {
            if (m_description.frame.endWrapsToFirstField && focusFirstOpenBox())
                return;
            emit OnReachEnd();
        });
    });

    m_picParent = new QFrame(this);
    m_picParent->setObjectName(QStringLiteral("picParent"));
    m_picParent->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    m_picParent->setAutoFillBackground(true);
    m_picParent->setGeometry(pixels(frame.viewport));
    const int border = m_picParent->frameWidth();
    const QPoint inside(border, border);

    // The canvas lies in the viewport's client area, which clips it: a child
    // of the frame itself would paint over the frame's border wherever it
    // reaches past it.
    auto* client = new QWidget(m_picParent);
    client->setObjectName(QStringLiteral("picParentClient"));
    client->setGeometry(m_picParent->contentsRect());
    client->setFocusPolicy(Qt::NoFocus);
    // Created in this order, the bars and the corner box lie over the canvas.
    m_picChild = new QWidget(client);
    m_picChild->setObjectName(QStringLiteral("picChild"));
    m_picChild->setAutoFillBackground(true);
    m_picChild->setFixedSize(pixels(frame.canvasSize.width()), pixels(frame.canvasSize.height()));
    m_picChild->move(pixels(frame.canvasPosition.x()), pixels(frame.canvasPosition.y()));

    m_hScroll = new QScrollBar(Qt::Horizontal, m_picParent);
    m_hScroll->setObjectName(QStringLiteral("HScroll1"));
    m_hScroll->setGeometry(pixels(frame.horizontalBar).translated(inside));
    m_vScroll = new QScrollBar(Qt::Vertical, m_picParent);
    m_vScroll->setObjectName(QStringLiteral("VScroll1"));
    m_vScroll->setGeometry(pixels(frame.verticalBar).translated(inside));
    m_picDummy = new QWidget(m_picParent);
    m_picDummy->setObjectName(QStringLiteral("picDummy"));
    m_picDummy->setAutoFillBackground(true);
    m_picDummy->setGeometry(pixels(frame.cornerBox).translated(inside));

    // Only the sentinels and the field boxes take the focus by Tab, so Tab
    // from the last enabled field always reaches the end sentinel.
    for (QWidget* control : QList<QWidget*>{m_picParent, m_picChild, m_hScroll, m_vScroll, m_picDummy})
        control->setFocusPolicy(Qt::NoFocus);

    // The bars track their thumbs: the canvas follows while one is dragged,
    // after a click and when code sets a value.
    connect(m_hScroll, &QScrollBar::valueChanged, this, [this, module](int value) {
        guardSlot(module, QStringLiteral("HScroll1_Change"), [&] {
            moveCanvas(-value, canvasPosition().y());
            placeBars();
        });
    });
    connect(m_vScroll, &QScrollBar::valueChanged, this, [this, module](int value) {
        guardSlot(module, QStringLiteral("VScroll1_Change"), [&] {
            moveCanvas(canvasPosition().x(), -value);
            placeBars();
        });
    });
}

void FieldGridControl::buildFields()
{
    m_fields.reserve(m_description.fields.size());
    for (const FieldDescription& description : m_description.fields) {
        if (description.kind != FieldKind::Number && description.kind != FieldKind::Skipped) {
            buildKindField(description);
            continue;
        }
        auto* box = new GTMaskNum(m_picChild);
        box->setObjectName(
            description.controlName.isEmpty() ? QStringLiteral("txt") + description.name : description.controlName);
        box->setToolTip(description.toolTip);
        box->setTag(description.kind == FieldKind::Skipped ? QStringLiteral("I") : description.tag);
        box->setFormat(description.format);
        box->setDecimals(description.decimals);
        box->setDigits(description.digits);
        box->setNegativeAllowed(description.negativeAllowed);
        box->setBackColor(description.backColor.isValid() ? description.backColor : platform::ui::windowBackColor());
        box->setBold(description.bold);
        // The system button-text colour in every state, so a disabled box
        // still shows its total legibly on the grey.
        QPalette palette = box->palette();
        const QColor text = palette.color(QPalette::Active, QPalette::ButtonText);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            palette.setColor(group, QPalette::Text, text);
        box->setPalette(palette);
        box->setGeometry(pixels(description.rect));
        box->setFocusPolicy(description.tabStop ? Qt::StrongFocus : Qt::ClickFocus);

        const QString propertyName = propertyNameOf(description);
        m_fieldIndex.insert(description.name.toUpper(), static_cast<qsizetype>(m_fields.size()));
        if (!description.propertyName.isEmpty())
            m_fieldIndex.insert(description.propertyName.toUpper(), static_cast<qsizetype>(m_fields.size()));
        m_fields.push_back(Field{&description, box, propertyName});
        if (description.hasProperty)
            connectField(m_fields.back());
    }
}

void FieldGridControl::connectField(const Field& field)
{
    const QString module = m_description.moduleName;
    // The handlers are named after the box; a page whose properties are
    // spelled in capitals spells its handlers so too.
    const QString handler = field.description->propertyName.isEmpty() ? QStringLiteral("txt") + field.propertyName
                                                                       : field.box->objectName();
    GTMaskNum* box = field.box;
    const qsizetype index = m_fieldIndex.value(field.description->name.toUpper());
    connect(box, &GTMaskNum::changed, this, [this, module, handler, index] {
        guardSlot(module, handler + QStringLiteral("_Change"), [&] { fieldChanged(m_fields[index]); });
    });
    connect(box, &GTMaskNum::keyPressed, this, [module, handler, box](int charCode) {
        guardSlot(module, handler + QStringLiteral("_KeyPress"), [&] { core::Utilities::MySendKey(charCode, box); });
    });
    connect(box, &GTMaskNum::gotFocus, this, [this, module, handler, index] {
        guardSlot(module, handler + QStringLiteral("_GotFocus"), [&] { fieldGotFocus(m_fields[index]); });
    });
}

void FieldGridControl::buildKindField(const FieldDescription& description)
{
    if (description.kind == FieldKind::Date && !description.name.toUpper().contains(QLatin1String("DATE")))
        qWarning("Date box %s: the field binding treats it as a text box", qPrintable(description.name));
    FieldBox* kindBox = makeFieldBox(
        description, m_picChild, [this](const QRect& twips) { return pixels(twips); }, this);
    const QString propertyName = propertyNameOf(description);
    if (!description.toolTip.isEmpty())
        kindBox->bound()->setToolTip(description.toolTip);
    m_fieldIndex.insert(description.name.toUpper(), static_cast<qsizetype>(m_fields.size()));
    m_fields.push_back(Field{&description, nullptr, propertyName, kindBox});
    connectKindField(m_fields.back());
}

void FieldGridControl::connectKindField(const Field& field)
{
    const QString module = m_description.moduleName;
    const FieldDescription& description = *field.description;
    const QString handler =
        description.controlName.isEmpty() ? QStringLiteral("txt") + field.propertyName : description.controlName;
    // Text boxes report a change, buttons and lists a click.
    const bool typed = description.kind == FieldKind::Text || description.kind == FieldKind::MultiLineText
        || description.kind == FieldKind::Date;
    const QString changeHandler = handler + (typed ? QStringLiteral("_Change") : QStringLiteral("_Click"));
    const qsizetype index = m_fieldIndex.value(description.name.toUpper());
    // A control whose page handles its changes itself still moves on with
    // Enter and scrolls into view when it takes the focus.
    if (description.hasProperty) {
        connect(field.kindBox, &FieldBox::changed, this, [this, module, changeHandler, index] {
            guardSlot(module, changeHandler, [&] { fieldChanged(m_fields[index]); });
        });
    }
    connect(field.kindBox, &FieldBox::keyPressed, this, [module, handler](int charCode, QWidget* control) {
        guardSlot(
            module, handler + QStringLiteral("_KeyPress"), [&] { core::Utilities::MySendKey(charCode, control); });
    });
    connect(field.kindBox, &FieldBox::gotFocus, this, [this, module, handler, index](QWidget* control) {
        guardSlot(module, handler + QStringLiteral("_GotFocus"), [&] { kindGotFocus(m_fields[index], control); });
    });
}

void FieldGridControl::buildLabels()
{
    for (const LabelDescription& description : m_description.labels) {
        auto* label = new QLabel(m_picChild);
        label->setObjectName(description.name);
        if (description.index >= 0)
            label->setProperty("index", description.index);
        label->setTextFormat(Qt::PlainText);
        label->setText(description.text);
        label->setWordWrap(true);
        label->setAlignment(description.alignment | Qt::AlignTop);
        if (description.bold || description.italic) {
            QFont font = label->font();
            font.setBold(description.bold);
            font.setItalic(description.italic);
            label->setFont(font);
        }
        QRect rect = pixels(description.rect);
        // A caption designed for one text line stays on one line. The fonts
        // here run a little wider than the design's, so such a caption grows
        // to the right rather than lose its end.
        const QFontMetrics metrics(label->font());
        if (rect.height() < 2 * metrics.lineSpacing()) {
            label->setWordWrap(false);
            rect.setWidth(std::max(rect.width(), textWidth(label->font(), description.text)));
        }
        if (description.sizedToText) {
            label->setWordWrap(false);
            rect.setWidth(textWidth(label->font(), description.text));
        }
        if (!description.toolTip.isEmpty())
            label->setToolTip(description.toolTip);
        label->setGeometry(rect);
        m_labels.append(label);
    }
}

void FieldGridControl::buildTabOrder()
{
    std::vector<std::pair<int, QWidget*>> order;
    order.emplace_back(m_description.frame.startSentinelTabIndex, m_startSentinel);
    for (const Field& field : m_fields) {
        if (!field.kindBox) {
            order.emplace_back(field.description->tabIndex, field.box);
            continue;
        }
        for (QWidget* stop : field.kindBox->tabStops())
            order.emplace_back(field.description->tabIndex, stop);
    }
    order.emplace_back(m_description.frame.endSentinelTabIndex, m_endSentinel);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    for (const auto& stop : order)
        m_tabOrder.push_back(stop.second);
    if (m_description.boxesOfTheWindow) {
        m_startSentinel->setFocusPolicy(Qt::NoFocus);
        m_endSentinel->setFocusPolicy(Qt::NoFocus);
    }
}

QWidget* FieldGridControl::lastTabStop() const
{
    for (auto stop = m_tabOrder.rbegin(); stop != m_tabOrder.rend(); ++stop) {
        if ((*stop)->focusPolicy() != Qt::NoFocus)
            return *stop;
    }
    return nullptr;
}

QString FieldGridControl::propertyNameOf(const FieldDescription& description) const
{
    if (!description.propertyName.isEmpty())
        return description.propertyName;
    return m_description.propertyNamesInCapitals ? description.name.toUpper() : description.name;
}

// --- members ------------------------------------------------------------------

void FieldGridControl::SetLEAType(core::clsGlobalParam& GParam)
{
    // The rule closes boxes before it opens them again; a box that had the
    // focus and stays open keeps it, rather than lose it to the next open box.
    // The window's focus box counts also while the window is not active (a
    // click into a box of an inactive window gives it the focus only once
    // the window is activated).
    const QPointer<QWidget> focused = window()->focusWidget();
    const bool focusHere = focused && isAncestorOf(focused);
    platform::errors::trap(m_description.moduleName, QStringLiteral("SetLEAType"), [&] {
        if (m_description.enablingRule)
            m_description.enablingRule(*this, GParam);
        else if (!m_description.enablingUnchanged)
            applyGradeCodeRule(Controls(), GParam);
    });
    if (focusHere && focused && focused->isEnabled() && window()->focusWidget() != focused)
        focused->setFocus(Qt::OtherFocusReason);
}

QWidget* FieldGridControl::firstOpenBox() const
{
    for (QWidget* stop : m_tabOrder) {
        if (stop != m_startSentinel && stop != m_endSentinel && (stop->focusPolicy() & Qt::TabFocus)
            && stop->isEnabled() && stop->isVisibleTo(this))
            return stop;
    }
    return nullptr;
}

bool FieldGridControl::hasOpenBox() const { return firstOpenBox() != nullptr; }

bool FieldGridControl::focusFirstOpenBox()
{
    QWidget* first = firstOpenBox();
    if (first)
        first->setFocus(Qt::TabFocusReason);
    return first != nullptr;
}

QString FieldGridControl::RES_COUNTY_ID() const { return QString::number(core::gResCountyID); }

QString FieldGridControl::RES_SCHOOL_DISTRICT_ID() const { return QString::number(core::gResSchoolDistrictID); }

const FieldGridControl::Field* FieldGridControl::fieldNamed(const QString& name) const
{
    const auto found = m_fieldIndex.constFind(name.toUpper());
    return found == m_fieldIndex.cend() ? nullptr : &m_fields[*found];
}

bool FieldGridControl::hasProperty(const QString& field) const
{
    const Field* found = fieldNamed(field);
    return found && found->description->hasProperty;
}

double FieldGridControl::value(const QString& field) const
{
    const Field* found = fieldNamed(field);
    if (!found || !found->description->hasProperty)
        return 0.0;
    if (found->kindBox)
        return found->kindBox->value();
    return found->box->value();
}

void FieldGridControl::setValue(const QString& field, double newValue)
{
    const Field* found = fieldNamed(field);
    if (!found || !found->description->hasProperty)
        return;
    // The flag covers this write only: a write that leaves the box as it was
    // gives no change notice, and the user's next edit must still count.
    m_bSettingValue = true;
    if (found->kindBox)
        found->kindBox->setValue(newValue);
    else
        found->box->setValue(newValue);
    m_bSettingValue = false;
}

QString FieldGridControl::text(const QString& field) const
{
    const Field* found = fieldNamed(field);
    if (!found || !found->description->hasProperty || !found->kindBox)
        return {};
    return found->kindBox->text();
}

void FieldGridControl::setText(const QString& field, const QString& newText)
{
    const Field* found = fieldNamed(field);
    if (!found || !found->description->hasProperty || !found->kindBox)
        return;
    m_bSettingValue = true;
    found->kindBox->setText(newText);
    m_bSettingValue = false;
}

void FieldGridControl::refillList(const QString& field)
{
    platform::errors::trap(m_description.moduleName, QStringLiteral("ClearCombo"), [&] {
        const Field* found = fieldNamed(field);
        if (found && found->kindBox)
            found->kindBox->refill();
    });
}

QLabel* FieldGridControl::labelNamed(const QString& name, int index) const
{
    for (QWidget* control : m_labels) {
        const QVariant position = control->property("index");
        if (control->objectName() == name && (position.isValid() ? position.toInt() : -1) == index)
            return static_cast<QLabel*>(control);
    }
    return nullptr;
}

QString FieldGridControl::caption(const QString& label, int index) const
{
    const QLabel* found = labelNamed(label, index);
    return found ? found->text() : QString();
}

void FieldGridControl::setCaption(const QString& label, int index, const QString& newCaption)
{
    QLabel* found = labelNamed(label, index);
    if (!found)
        return;
    found->setText(newCaption);
    const std::size_t position = static_cast<std::size_t>(m_labels.indexOf(found));
    if (!m_description.labels[position].sizedToText)
        return;
    found->resize(textWidth(found->font(), newCaption), found->height());
    // A caption longer than the design foresaw (a long LEA name) widens the
    // canvas rather than lose its end at the canvas's edge.
    if (found->geometry().right() >= m_picChild->width()) {
        m_picChild->setFixedWidth(found->geometry().right() + 1);
        ResizeIt();
    }
}

ControlCollection FieldGridControl::Controls() const
{
    ControlCollection controls{m_picParent, m_picChild, m_hScroll, m_vScroll, m_picDummy};
    for (const Field& field : m_fields) {
        if (field.kindBox)
            controls.append(field.kindBox->controls());
        else
            controls.append(field.box);
    }
    controls.append(m_labels);
    controls.append(m_startSentinel);
    controls.append(m_endSentinel);
    return controls;
}

GTMaskNum* FieldGridControl::box(const QString& field) const
{
    const Field* found = fieldNamed(field);
    return found ? found->box : nullptr;
}

QWidget* FieldGridControl::control(const QString& field) const
{
    const Field* found = fieldNamed(field);
    if (!found)
        return nullptr;
    return found->kindBox ? found->kindBox->bound() : found->box;
}

// --- field handlers -------------------------------------------------------------

void FieldGridControl::fieldChanged(const Field& field)
{
    emit propertyChanged(field.propertyName);
    if (!m_bSettingValue)
        emit PropChanged();
    m_bSettingValue = false;
}

void FieldGridControl::fieldGotFocus(const Field& field)
{
    const QPoint canvas = canvasPosition();
    Vertical_Scroll(-canvas.y(), m_picParent->height() - canvas.y(), field.box->y());
    Horizontal_Scroll(-canvas.x(), m_picParent->width() - canvas.x(), field.box->x());
    field.box->setSelection(0, static_cast<int>(field.box->valueText().size()));
}

void FieldGridControl::kindGotFocus(const Field& field, QWidget* control)
{
    // An option button scrolls as its group's frame does.
    const QWidget* shown = field.kindBox->shown();
    const QPoint place = shown->mapTo(m_picChild, QPoint(0, 0));
    const QPoint canvas = canvasPosition();
    Vertical_Scroll(-canvas.y(), m_picParent->height() - canvas.y(), place.y());
    Horizontal_Scroll(-canvas.x(), m_picParent->width() - canvas.x(), place.x());
    if (control == field.kindBox->bound())
        field.kindBox->selectAll();
}

// --- layout and scrolling ---------------------------------------------------------

int FieldGridControl::pixels(int twips) const { return platform::ui::twipsToPixels(twips, m_scale); }

QRect FieldGridControl::pixels(const QRect& twipsRect) const { return platform::ui::twipsToPixels(twipsRect, m_scale); }

QPoint FieldGridControl::canvasPosition() const { return m_picChild->pos(); }

void FieldGridControl::moveCanvas(int left, int top) { m_picChild->move(left, top); }

int FieldGridControl::viewportInnerWidth() const { return m_picParent->width() - 2 * m_picParent->frameWidth(); }

int FieldGridControl::viewportInnerHeight() const { return m_picParent->height() - 2 * m_picParent->frameWidth(); }

int FieldGridControl::visibleCanvasWidth() const
{
    return viewportInnerWidth() - (m_vScroll->isVisibleTo(m_picParent) ? m_vScroll->width() : 0);
}

void FieldGridControl::placeBars()
{
    const int border = m_picParent->frameWidth();
    m_hScroll->move(border, border + viewportInnerHeight() - m_hScroll->height());
    m_vScroll->move(border + viewportInnerWidth() - m_vScroll->width(), border);
}

void FieldGridControl::ResizeIt()
{
    moveCanvas(-m_hScroll->value(), -m_vScroll->value());

    m_picParent->setGeometry(pixels(viewportLeftTwips), m_picParent->y(),
        std::max(0, width() - pixels(viewportShrinkTwips)), std::max(0, height() - pixels(viewportShrinkTwips)));
    m_picChild->parentWidget()->setGeometry(m_picParent->contentsRect());
    const int outerWidth = m_picParent->width();
    const int outerHeight = m_picParent->height();
    const int canvasWidth = m_picChild->width();
    const int canvasHeight = m_picChild->height();
    const int barHeight = m_hScroll->height();
    const int barWidth = m_vScroll->width();

    // A bar shows when the canvas is longer than the viewport's client area
    // leaves room for, less the other bar where that one shows: a canvas
    // that fits the viewport only without the vertical bar needs the
    // horizontal one too, or its right edge would stay under the bar.
    bool vertical = canvasHeight > viewportInnerHeight();
    bool horizontal = canvasWidth > viewportInnerWidth() - (vertical ? barWidth : 0);
    vertical = canvasHeight > viewportInnerHeight() - (horizontal ? barHeight : 0);
    horizontal = canvasWidth > viewportInnerWidth() - (vertical ? barWidth : 0);
    m_vScroll->setVisible(vertical);
    m_hScroll->setVisible(horizontal);
    m_hScroll->resize(std::max(0, viewportInnerWidth() - barWidth), barHeight);
    m_vScroll->resize(barWidth, std::max(0, viewportInnerHeight() - barHeight));
    placeBars();

    int verticalMax = canvasHeight - outerHeight + barHeight;
    int horizontalMax = canvasWidth - outerWidth + barWidth;
    if (verticalMax < 0)
        verticalMax = 20;
    if (horizontalMax < 0)
        horizontalMax = 20;
    m_vScroll->setRange(0, verticalMax);
    m_hScroll->setRange(0, horizontalMax);
    setStep(m_vScroll, verticalMax, 10, &QScrollBar::setPageStep);
    setStep(m_vScroll, verticalMax, 20, &QScrollBar::setSingleStep);
    setStep(m_hScroll, horizontalMax, 10, &QScrollBar::setPageStep);
    setStep(m_hScroll, horizontalMax, 20, &QScrollBar::setSingleStep);

    // Every layout brings the canvas back to its left edge; the vertical
    // position stays. The range runs until the canvas's right edge meets the
    // vertical bar, so the last column can be scrolled into view whole; a
    // canvas narrower than the viewport leaves no range.
    m_hScroll->setRange(0, std::max(0, canvasWidth - visibleCanvasWidth()));
    m_hScroll->setValue(0);
    moveCanvas(-m_hScroll->value(), -m_vScroll->value());

    const int border = m_picParent->frameWidth();
    m_picDummy->setGeometry(border + m_hScroll->width(), m_hScroll->y(), barWidth, barHeight);
}

void FieldGridControl::Vertical_Scroll(int visibleTop, int visibleBottom, int fieldTop)
{
    const int outerHeight = m_picParent->height();
    int top = canvasPosition().y();
    if (fieldTop < visibleTop) {
        top = std::min(0, top + outerHeight);
    } else if (fieldTop > visibleBottom) {
        top = std::max(outerHeight - m_picChild->height(), top - outerHeight);
    } else {
        return; // within the window, or exactly on one of its edges
    }
    m_vScroll->setValue(-top);
    // The canvas follows the bar, also where the bar's range stops it.
    moveCanvas(canvasPosition().x(), -m_vScroll->value());
}

void FieldGridControl::Horizontal_Scroll(int visibleLeft, int visibleRight, int fieldLeft)
{
    const int outerWidth = m_picParent->width();
    int left = canvasPosition().x();
    if (fieldLeft < visibleLeft) {
        left = std::min(0, left + outerWidth);
    } else if (fieldLeft > visibleRight) {
        left = std::max(outerWidth - m_picChild->width(), left - outerWidth);
    } else {
        return;
    }
    m_hScroll->setValue(-left);
    moveCanvas(-m_hScroll->value(), canvasPosition().y());
}

// The page given the focus itself (its section switcher shows it) hands it
// to its first stop that Tab would reach: on most pages the start sentinel.
// A page without a stop to take it (its boxes the window's, none open) has
// reached its end at once.
void FieldGridControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    for (QWidget* stop : m_tabOrder) {
        if ((stop->focusPolicy() & Qt::TabFocus) && stop->isEnabled() && stop->isVisibleTo(this)) {
            stop->setFocus(event->reason());
            return;
        }
    }
    guardSlot(m_description.moduleName, QStringLiteral("UserControl_EnterFocus"), [this] { emit OnReachEnd(); });
}

void FieldGridControl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    guardSlot(m_description.moduleName, QStringLiteral("UserControl_Resize"), [this] { ResizeIt(); });
}

bool FieldGridControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_picChild && event->type() == QEvent::Resize)
        guardSlot(m_description.moduleName, QStringLiteral("picChild_Resize"), [this] { ResizeIt(); });
    return QWidget::eventFilter(watched, event);
}

} // namespace entry
