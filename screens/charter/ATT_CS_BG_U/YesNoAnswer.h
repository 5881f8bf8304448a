#pragma once

#include "entry/PageDescription.h"

#include <QObject>
#include <QRect>
#include <QString>

namespace entry {
class FieldGridControl;
}

namespace platform::ui {
class GTMaskNum;
}

namespace screens::charter {

// A Yes/No question of a block-grant page: an option group whose first
// button is Yes and second No. Its host moves the answer through yes()/no()
// and their writes; the field binding never copies it. A click, or a write
// of true to an answer not chosen, runs the answer's click and raises
// yesClicked or noClicked at once; writing false only clears the answer.
// Nothing of it raises the page's PropChanged.
class YesNoAnswer : public QObject {
    Q_OBJECT

public:
    static constexpr double yesValue = 1.0;
    static constexpr double noValue = 2.0;

    // The question's group: hidden value box `valueName`, buttons `yesName`
    // and `noName` at `yesRect` and `noRect` within the group's `rect`.
    static entry::FieldDescription group(const QString& field, const QString& valueName, int tabIndex, QRect rect,
        const QString& yesName, QRect yesRect, const QString& noName, QRect noRect);

    // `field` is the page's option group; the clicks report errors as
    // `yesClick` and `noClick` (the buttons' click handlers).
    YesNoAnswer(entry::FieldGridControl& page, const QString& field, const QString& yesClick, const QString& noClick);

    bool yes() const;
    bool no() const;
    void setYes(bool chosen);
    void setNo(bool chosen);

    // True while a write of yes or no runs, so what its click changes on the
    // page goes in as a write by code.
    bool byCode() const { return m_byCode; }

    // Yes opens the date box `dateField`; No closes and empties it (an edit
    // of the user's when the user clicked No).
    void opensDate(const QString& dateField);

signals:
    void yesClicked();
    void noClicked();

private:
    void choose(double answer, bool chosen);

    entry::FieldGridControl& m_page;
    platform::ui::GTMaskNum* m_value;
    bool m_byCode = false;
};

} // namespace screens::charter
