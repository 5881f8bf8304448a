#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

#include <QtGlobal>

namespace screens::county {

// The allocation page of the infant funding screen ("Allocation"): one member
// district's P-1 and P-2 allocated and operated units of six kinds and its
// designated instruction and services staff, under a header with the
// district's id and the name the LEA directory gives it. Tab circles through
// the 26 boxes.
class ctlInfantFunding_2 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlInfantFunding_2(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The partner's district id as shown, untrimmed. Setting it shows the text
    // and looks the name up (an open district, county office or SELPA with
    // the school id set before, the working year's row when the directory
    // has one, else one of any year); a blank id or no such LEA
    // shows no name, a failing lookup leaves the name as it was.
    QString DISTRICT_ID() const;
    void setDISTRICT_ID(const QString& newDISTRICT_ID);
    // The partner's school id for the next name lookup (0 until set).
    void setDISTRICT_SCHOOL_ID(qint32 newSCHOOL_ID);

    void ctlInfantFunding_22_Enable();
    void ctlInfantFunding_22_Disable();
    // Empties the id and name of the header; the boxes and school id stay.
    void ClearLabelCaptions();

private:
    qint32 m_schoolId = 0;
};

} // namespace screens::county
