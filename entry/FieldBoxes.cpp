#include "entry/FieldBoxes.h"

#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"
#include "platform/ui/PlainTextMaxLength.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

#include <algorithm>
#include <array>

namespace entry {

namespace {

using platform::ui::GTMaskNum;
using platform::ui::GTMaskText;

// Whether the user comes to the box: the focus arrives, but not back from a
// menu or list the box opened (its Paste goes where the cursor was left, so
// the page must not select the text then), as a masked box does.
bool arrivesInBox(const QEvent* event)
{
    return event->type() == QEvent::FocusIn
        && static_cast<const QFocusEvent*>(event)->reason() != Qt::PopupFocusReason;
}

QString boxName(const FieldDescription& description)
{
    return description.controlName.isEmpty() ? QStringLiteral("txt") + description.name : description.controlName;
}

// A captioned button keeps its caption whole: the fonts here run a little
// wider than the design's, so the button grows to the right.
QRect fittingCaption(const QAbstractButton* button, QRect rect)
{
    rect.setWidth(std::max(rect.width(), button->sizeHint().width()));
    return rect;
}

// The Tag of a box: its kind's binding word when the binding copies it
// (its name begins with "txt"), else the description's role word.
QString boxTag(const FieldDescription& description, const char* bindingWord)
{
    return boxName(description).startsWith(QLatin1String("txt")) ? QString::fromLatin1(bindingWord) : description.tag;
}

// A text box's Tag: its own binding word ("EXPLAIN") when it has one, else "Z".
QString textTag(const FieldDescription& description)
{
    return description.bindingTag.isEmpty() ? boxTag(description, "Z")
                                            : boxTag(description, description.bindingTag.toLatin1().constData());
}

// --- check box ------------------------------------------------------------------

// A check box that code may grey; the user's click or space bar only ticks
// and clears it (a greyed box ticks).
class TwoStateByUserCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override
    {
        QCheckBox::nextCheckState();
        if (checkState() != Qt::PartiallyChecked)
            setTristate(false);
    }
};

class CheckBoxField : public FieldBox {
public:
    CheckBoxField(const FieldDescription& description, QWidget* canvas, const Placement& place, QObject* owner)
        : FieldBox(description, owner)
        , m_box(new TwoStateByUserCheckBox(description.caption, canvas))
    {
        m_box->setObjectName(boxName(description));
        m_box->setProperty("tag", boxTag(description, "chk"));
        m_box->setGeometry(fittingCaption(m_box, place(description.rect)));
        m_box->setFocusPolicy(description.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        // The state, not the tick: greyed to ticked is a change too.
        connect(m_box, &QCheckBox::stateChanged, this, &FieldBox::changed);
        watch(m_box);
    }

    QWidget* bound() const override { return m_box; }
    double value() const override
    {
        switch (m_box->checkState()) {
        case Qt::Checked:
            return 1.0;
        case Qt::PartiallyChecked:
            return 2.0;
        case Qt::Unchecked:
            break;
        }
        return 0.0;
    }
    // Ticked only for 1, as the binding loads a stored value; greyed for 2.
    void setValue(double value) override
    {
        m_box->setCheckState(value == 1.0 ? Qt::Checked : value == 2.0 ? Qt::PartiallyChecked : Qt::Unchecked);
    }

private:
    QCheckBox* m_box;
};

// --- list -----------------------------------------------------------------------

class ListField : public FieldBox {
public:
    ListField(const FieldDescription& description, QWidget* canvas, const Placement& place, QObject* owner)
        : FieldBox(description, owner)
        , m_list(new QComboBox(canvas))
    {
        m_list->setObjectName(boxName(description));
        m_list->setProperty("tag", boxTag(description, "cbo"));
        m_list->setEditable(false);
        m_list->setGeometry(place(description.rect));
        m_list->setFocusPolicy(description.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        m_list->addItems(description.items);
        m_list->setCurrentIndex(-1);
        connect(m_list, &QComboBox::currentIndexChanged, this, &FieldBox::changed);
        watch(m_list);
    }

    QWidget* bound() const override { return m_list; }
    QString text() const override { return m_list->currentText(); }
    // The entry of that text (case does not matter); none for a text the list does not hold.
    void setText(const QString& text) override
    {
        m_list->setCurrentIndex(m_list->findText(text, Qt::MatchFixedString));
    }

    void refill() override
    {
        QStringList entries = description().items;
        if (!description().itemsQuery.isEmpty()) {
            const std::unique_ptr<platform::db::Recordset> rs = sharedConnection().query(description().itemsQuery);
            if (rs->recordCount() > 0) {
                for (rs->moveFirst(); !rs->eof(); rs->moveNext())
                    entries.append(rs->value(0).toString());
            }
        }
        // One change notice at most: a choice the refill took away.
        const bool hadChoice = m_list->currentIndex() >= 0;
        {
            const QSignalBlocker quiet(m_list);
            m_list->clear();
            m_list->addItems(entries);
            m_list->setCurrentIndex(-1);
        }
        if (hadChoice)
            emit changed();
    }

private:
    QComboBox* m_list;
};

// --- text and date boxes -----------------------------------------------------------

class TextField : public FieldBox {
public:
    TextField(const FieldDescription& description, QWidget* canvas, const Placement& place, QObject* owner,
        GTMaskText::MaskMode mode)
        : FieldBox(description, owner)
        , m_box(new GTMaskText(canvas))
    {
        m_box->setObjectName(boxName(description));
        m_box->setTag(textTag(description));
        m_box->setMaskMode(mode);
        if (mode == GTMaskText::MaskMode::Date) {
            m_box->setText(QString::fromLatin1(GTMaskText::emptyDate));
            m_box->setSlashMovesOn(description.slashMovesOn);
        } else if (description.maxLength > 0) {
            m_box->setMaxLength(description.maxLength);
        }
        m_box->setGeometry(place(description.rect));
        m_box->setFocusPolicy(description.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        connect(m_box, &GTMaskText::changed, this, &FieldBox::changed);
        connect(m_box, &GTMaskText::gotFocus, this, [this] { emit gotFocus(m_box); });
        connect(m_box, &GTMaskText::keyPressed, this, [this](int code) { emit keyPressed(code, m_box); });
    }

    QWidget* bound() const override { return m_box; }
    QString text() const override { return m_box->text(); }
    void setText(const QString& text) override { m_box->setText(text); }
    void selectAll() override { m_box->setSelection(0, static_cast<int>(m_box->text().size())); }

private:
    GTMaskText* m_box;
};

// A box of several lines (a justification or explanation): Enter starts a
// new line, Tab and Shift+Tab leave the box. Its largest length holds as a
// line box's does (PlainTextMaxLength.h).
class MultiLineTextField : public FieldBox {
public:
    MultiLineTextField(const FieldDescription& description, QWidget* canvas, const Placement& place, QObject* owner)
        : FieldBox(description, owner)
        , m_box(new QPlainTextEdit(canvas))
    {
        m_box->setObjectName(boxName(description));
        m_box->setProperty("tag", textTag(description));
        m_box->setTabChangesFocus(true);
        m_box->setGeometry(place(description.rect));
        m_box->setFocusPolicy(description.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
        platform::ui::setMaxLength(*m_box, description.maxLength);
        connect(m_box, &QPlainTextEdit::textChanged, this, &FieldBox::changed);
        m_box->installEventFilter(this);
    }

    QWidget* bound() const override { return m_box; }
    QString text() const override { return m_box->toPlainText(); }
    // Shown whole, as the binding shows a stored text: one longer than the
    // largest length stays as it is until the user shortens it.
    void setText(const QString& text) override { m_box->setPlainText(text); }
    void selectAll() override { m_box->selectAll(); }

protected:
    // Only the focus is reported: Enter belongs to the box.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_box && arrivesInBox(event))
            emit gotFocus(m_box);
        return QObject::eventFilter(watched, event);
    }

private:
    QPlainTextEdit* m_box;
};

// --- option group --------------------------------------------------------------------

class OptionGroupField : public FieldBox {
public:
    OptionGroupField(const FieldDescription& description, QWidget* canvas, const Placement& place, QObject* owner)
        : FieldBox(description, owner)
        , m_frame(new QFrame(canvas))
        , m_value(new GTMaskNum(canvas))
        , m_buttons(new QButtonGroup(this))
    {
        // The value is a number box like any other to the binding; the user
        // never sees it.
        m_value->setObjectName(boxName(description));
        m_value->setTag(description.tag);
        m_value->setVisible(false);
        m_value->setFocusPolicy(Qt::NoFocus);

        m_frame->setObjectName(QStringLiteral("fra") + description.name);
        m_frame->setProperty("tag", description.tag);
        m_frame->setFrameStyle(QFrame::NoFrame);
        m_frame->setGeometry(place(description.rect));
        m_frame->setFocusPolicy(Qt::NoFocus);

        const QPoint origin = place(description.rect).topLeft();
        QRect frame = place(description.rect);
        int index = 0;
        for (const OptionDescription& option : description.options) {
            auto* button = new QRadioButton(option.caption, m_frame);
            button->setObjectName(option.name.isEmpty() ? QStringLiteral("opt%1%2").arg(description.name).arg(index)
                                                        : option.name);
            const QRect rect =
                fittingCaption(button, place(option.rect.translated(description.rect.topLeft())).translated(-origin));
            button->setGeometry(rect);
            frame.setRight(std::max(frame.right(), origin.x() + rect.right()));
            m_buttons->addButton(button, index++);
            watch(button);
        }
        // A click stores the option's value; every change of the value, the
        // binding's included, shows the matching option.
        m_frame->setGeometry(frame);
        connect(m_buttons, &QButtonGroup::idClicked, this,
            [this](int id) { m_value->setValue(this->description().options[static_cast<std::size_t>(id)].value); });
        connect(m_value, &GTMaskNum::changed, this, [this] {
            showChosen();
            emit changed();
        });
        showChosen();
    }

    QWidget* bound() const override { return m_value; }
    QWidget* shown() const override { return m_frame; }
    QList<QWidget*> controls() const override
    {
        QList<QWidget*> all{m_value, m_frame};
        for (QAbstractButton* button : m_buttons->buttons())
            all.append(button);
        return all;
    }
    QList<QWidget*> tabStops() const override
    {
        QList<QWidget*> stops;
        for (QAbstractButton* button : m_buttons->buttons())
            stops.append(button);
        return stops;
    }

    double value() const override { return m_value->value(); }
    void setValue(double value) override { m_value->setValue(value); }

private:
    void showChosen()
    {
        const double value = m_value->value();
        QAbstractButton* chosen = nullptr;
        for (std::size_t i = 0; i < description().options.size(); ++i)
            if (description().options[i].value == value)
                chosen = m_buttons->button(static_cast<int>(i));
        if (chosen) {
            chosen->setChecked(true);
        } else {
            // An exclusive group keeps one button checked; let go of it for a moment.
            m_buttons->setExclusive(false);
            for (QAbstractButton* button : m_buttons->buttons())
                button->setChecked(false);
            m_buttons->setExclusive(true);
        }
        // The group is one tab stop: its chosen button, the first while none
        // is chosen. A click reaches every button.
        const QList<QAbstractButton*> buttons = m_buttons->buttons();
        QAbstractButton* stop = chosen ? chosen : (buttons.isEmpty() ? nullptr : buttons.first());
        for (QAbstractButton* button : buttons)
            button->setFocusPolicy(button == stop && description().tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }

    QFrame* m_frame;
    GTMaskNum* m_value;
    QButtonGroup* m_buttons;
};

using Factory = FieldBox* (*)(const FieldDescription&, QWidget*, const Placement&, QObject*);

template <typename Box>
FieldBox* make(const FieldDescription& d, QWidget* canvas, const Placement& place, QObject* owner)
{
    return new Box(d, canvas, place, owner);
}

FieldBox* makeText(const FieldDescription& d, QWidget* canvas, const Placement& place, QObject* owner)
{
    return new TextField(d, canvas, place, owner, GTMaskText::MaskMode::Text);
}

FieldBox* makeDate(const FieldDescription& d, QWidget* canvas, const Placement& place, QObject* owner)
{
    return new TextField(d, canvas, place, owner, GTMaskText::MaskMode::Date);
}

struct KindFactory {
    FieldKind kind;
    Factory factory;
};

constexpr std::array<KindFactory, 6> factories{{
    {FieldKind::CheckBox, make<CheckBoxField>},
    {FieldKind::List, make<ListField>},
    {FieldKind::Text, makeText},
    {FieldKind::MultiLineText, make<MultiLineTextField>},
    {FieldKind::Date, makeDate},
    {FieldKind::OptionGroup, make<OptionGroupField>},
}};

} // namespace

void FieldBox::watch(QWidget* control) { control->installEventFilter(this); }

bool FieldBox::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    if (control && arrivesInBox(event)) {
        emit gotFocus(control);
    } else if (control && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            const bool hadFocus = control->hasFocus();
            emit keyPressed(13, control);
            if (hadFocus && !control->hasFocus())
                return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

FieldBox* makeFieldBox(const FieldDescription& description, QWidget* canvas, const Placement& place, QObject* owner)
{
    for (const KindFactory& entry : factories) {
        if (entry.kind != description.kind)
            continue;
        return entry.factory(description, canvas, place, owner);
    }
    return nullptr;
}

} // namespace entry
