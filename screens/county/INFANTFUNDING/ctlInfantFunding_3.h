#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

#include <QtGlobal>

namespace screens::county {

// The transfer page of the infant funding screen ("Transfer"): the units of
// four kinds that the SELPA transfers in from (type 1) or out to (type 2) a
// partner named by a SELPA administrative unit and a district, each shown
// with its id and the name the LEA directory gives it. The headings follow
// the type. Tab circles through the four boxes.
class ctlInfantFunding_3 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlInfantFunding_3(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The administrative unit's id as shown. Setting it shows the text and
    // looks up the name of the open SELPA with that id (trimmed) and the
    // school id set before, the working year's row when the directory has
    // one, else one of any year; a blank id or no such SELPA
    // shows no name, a failing lookup leaves the name as it was.
    QString AU_ID() const;
    void setAU_ID(const QString& newAU_ID);
    void setSCHOOL_ID(qint32 newSCHOOL_ID);
    // The same for the district: an open district, county office or SELPA.
    QString DISTRICT_ID() const;
    void setDISTRICT_ID(const QString& newDISTRICT_ID);
    void setDISTRICT_SCHOOL_ID(qint32 newSCHOOL_ID);
    // The transfer type (1 in, 2 out), which sets the headings.
    void setTranType(qint16 newTranType);

    void ctlInfantFunding_33_Enable();
    void ctlInfantFunding_33_Disable();
    // The headings of the stored type: the transfer-in ones for 1, the
    // transfer-out ones for any other value.
    void setLabelCaptions();
    // Empties the two ids and names; the headings stay.
    void ClearLabelCaptions();

    // The names as shown, which a new transfer row stores.
    QString SelpaAuName() const;
    QString SelpaDistrictName() const;

private:
    qint16 m_tranType = 0;
    qint32 m_auSchoolId = 0;
    qint32 m_districtSchoolId = 0;
};

} // namespace screens::county
