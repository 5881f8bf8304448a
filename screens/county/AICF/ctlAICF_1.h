#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::county {

// The page of the adults in correctional facilities screen: line A-1, the ADA
// of adults in correctional facilities, and line A-2, the check box by which
// the LEA certifies that it took part in the program in the prior year
// (column AICFParticipation, 1 ticked, 0 not). SetLEAType changes nothing:
// both fields stay open for every LEA.
class ctlAICF_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlAICF_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The certification as text: "1" ticked, "0" not. A write of a whole
    // number 0 or 1 sets it without a change notice; any other text leaves it.
    QString AICFParticipation() const;
    void setAICFParticipation(const QString& newAICFParticipation);
};

} // namespace screens::county
