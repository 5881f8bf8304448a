#pragma once

#include "entry/ResidencePage.h"

namespace screens::selpa_tax {

// The only page of the miscellaneous funds screen: the residence of the
// record in hand (county and district, id and name) and its three money
// lines in whole dollars: A-1 royalties and bonuses, A-2 payments in lieu of
// taxes, and A-3 their total, which only shows what the calculation stored.
// The county name comes from the county's open school districts, the
// district name from any open county office or school district with the id,
// both in the working fiscal year; the residence writes set only the page's
// labels, never a shared value.
class ctlTaxMisc_1 : public entry::ResidencePage {
    Q_OBJECT

public:
    explicit ctlTaxMisc_1(QWidget* parent = nullptr);

    static const entry::PageDescription& pageDescription();
};

} // namespace screens::selpa_tax
