#pragma once

#include "entry/FieldGridControl.h"

#include <QString>

namespace screens::selpa_tax {

// Which of the property tax page's lines a tax row may fill: the
// supplemental taxes and the two ERAF lines. The other
// lines keep their design state (A-10 and A-11 are never open).
struct TaxLinesOpen {
    bool supplementalTax = false;
    bool eraf = false;
};

// Where the residence of a tax row lies, as the page's enabling rule tells.
enum class TaxResidence { OwnCounty, OtherCounty, None };

// The enabling rule as a table: tax type (0 county, 1 district) and
// residence, and for district taxes whether the district of residence takes
// the tax supplement in the fiscal year in hand.
TaxLinesOpen taxLinesOpen(qint16 taxType, TaxResidence residence, bool districtSupplement);

// The only page of the property tax screen: the residence of the row in
// hand (county and district, id and name), the sixteen money lines A-1 to
// A-16 in whole dollars, and the explanation the screen asks for when a line
// is negative. Its enabling rule opens by the chosen tax
// type (gTaxType) and the residence shown; the explanation is always open.
// The residence writes set only the page's labels, never a shared value.
class ctlTax_1 : public entry::FieldGridControl {
    Q_OBJECT

public:
    explicit ctlTax_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();

    // The county of residence: its id with two digits ("7" shows "07") and
    // the name of its open school district rows (the working fiscal year's,
    // else those of any year); empty
    // text blanks both. A county whose only open row is its county office
    // shows a blank name.
    void setRES_COUNTY_ID(const QString& id);
    // The district of residence: its id as given and the name of an open row
    // with that id and school 0 (the working fiscal year's when there is one).
    void setRES_SCHOOL_DISTRICT_ID(const QString& id);

    // The lines the negative-value rule tests: every money line but Total.
    static const QStringList& testedLines();
};

} // namespace screens::selpa_tax
