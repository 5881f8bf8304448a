#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::county {

// The programmatic justification page of the infant funding screen: one text
// of at most 255 characters, line breaks included (Enter starts a new line),
// that justifies a redistribution of units. The screen opens the page for
// entry only while the saved allocated units differ from the operated ones.
// Tab from the box comes back to it.
class ctlInfantFunding_4 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlInfantFunding_4(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    QString Justification() const;
    void setJustification(const QString& newJustification);

    void ctlInfantFunding_4_Enable();
    void ctlInfantFunding_4_Disable();
};

} // namespace screens::county
