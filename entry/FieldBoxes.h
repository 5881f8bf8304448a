#pragma once

#include "entry/PageDescription.h"

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace entry {

// The controls of one field of a kind other than the number box, built from
// its description on a page's canvas. Each kind has a small factory
// (makeFieldBox); the page treats them all alike through this interface.
//
// changed() is raised for every change of the stored value, by the user or
// by code (the field binding writes the bound control directly). gotFocus()
// names the control that took the focus; keyPressed() gives the character
// code of a key pressed in one of them, before the control handles it (a
// receiver that moves the focus away consumes the key).
class FieldBox : public QObject {
    Q_OBJECT

public:
    explicit FieldBox(const FieldDescription& description, QObject* parent)
        : QObject(parent)
        , m_description(description)
    {
    }

    const FieldDescription& description() const { return m_description; }

    // The control named "txt" + the field name, with its binding word as Tag.
    virtual QWidget* bound() const = 0;
    // The control that shows the field: the bound one, or an option group's frame.
    virtual QWidget* shown() const { return bound(); }
    // Every control of the field in the page's control order, and the ones
    // that take the focus by Tab, in tab order.
    virtual QList<QWidget*> controls() const { return {bound()}; }
    virtual QList<QWidget*> tabStops() const { return {bound()}; }

    // The value of a check box (1 or 0) or an option group; other kinds 0.
    virtual double value() const { return 0.0; }
    virtual void setValue(double) {}
    // The text of a text, date or list box; other kinds "".
    virtual QString text() const { return {}; }
    virtual void setText(const QString&) {}
    // A list's entries built anew, nothing chosen; other kinds do nothing.
    virtual void refill() {}

    // Selects the whole text of a text or date box that took the focus.
    virtual void selectAll() {}

signals:
    void changed();
    void gotFocus(QWidget* control);
    void keyPressed(int charCode, QWidget* control);

protected:
    // Reports focus and the Enter key of controls that raise no signals of their own.
    void watch(QWidget* control);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const FieldDescription& m_description;
};

// Turns a rect in twips on the canvas into pixels.
using Placement = std::function<QRect(const QRect&)>;

// Builds the controls of a field of any kind but Number and Skipped on
// `canvas`. The box object belongs to `owner`, the controls to the canvas.
FieldBox* makeFieldBox(const FieldDescription& description, QWidget* canvas, const Placement& place, QObject* owner);

} // namespace entry
