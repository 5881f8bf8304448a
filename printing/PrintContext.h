#pragma once

#include <QString>

#include <QtGlobal>

namespace core {
class clsGlobalParam;
}

namespace printing {

// What the print driver takes from the working context it is handed, once,
// at its start: the form, the LEA, year and period of the report query, and
// the header and window texts.
struct PrintContext {
    QString formName; // upper-cased
    qint32 districtId = 0;
    qint32 countyId = 0;
    qint32 year = 0;
    qint32 period = 0;
    qint32 schoolId = 0;
    QString title;          // FormDisplayTitle
    QString fiscalYearLabel; // "Fiscal Year: " and FiscalYearText from its third character
    QString periodText;
    QString displayName;
    QString countyLabel;   // "County : " and the county name
    QString districtLabel; // "District : " and the district name

    static PrintContext of(const core::clsGlobalParam& GParam);
};

} // namespace printing
