#pragma once

#include "core/clsGlobalParam.h"

#include <QString>

#include <vector>

namespace screens::district {

// One county office of education as the transfer selection lists it.
struct TransferOffice {
    qint32 countyId = 0;
    qint32 districtId = 0;
    QString name;
};

// Stores a district's choice of county offices in ADATransfer: a row (with
// SelectedCOE 1) for each chosen office that has none, the chosen row of each
// office offered again deleted; then every row of the district gets its
// certificate key again and the district's status row of the form is brought
// up to date as checked with no errors (made when missing), or reset when no
// row is left. The district, year, period, form and the save time come from
// and go to GParam. All of it is one transaction: false when it failed
// (reported; nothing was changed and GParam is as it was).
bool saveTransferSelection(core::clsGlobalParam& GParam, const std::vector<TransferOffice>& chosen,
    const std::vector<TransferOffice>& offered);

} // namespace screens::district
