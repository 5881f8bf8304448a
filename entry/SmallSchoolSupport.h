#pragma once

#include "core/clsGlobalParam.h"
#include "platform/value/Decimal.h"

#include <QString>

#include <QtGlobal>

namespace entry::modCOE {

// The district's total regular and community day school ADA in ATT_SD (lines
// ) for the context's fiscal year, county, period and district,
// summed exactly as the user reads the figures, so that a total at a bound
// compares as typed: 0 without a row, and 0 when any of the eight grade-span
// columns is empty. Errors are thrown to the caller.
platform::Decimal GetDistrictTotalADA(const core::clsGlobalParam& GParam);

// Which fields of the district's NSS rows RefreshNSSRows sets to 0.
enum NSSZeroingMode : qint32 {
    NSSZeroElementary = 0, // teachers and the TK-3, 4-6, 7-8 and Total ADA fields, with their PY_ twins
    NSSZeroHighSchool = 1, // employees and the grades 9-12 ADA fields, with their PY_ twins
    NSSZeroBoth = 2,
};

// Zeroes fields of every necessary small school row of the context's
// district, fiscal year and period, re-keys the rows and renews the small
// school screen's certificate number (in key order, as GetGroupCertKey gives
// it) and its last-modified and edit-check dates in its status row. Acts only
// when a status row of form 115 with a certificate number exists (else true at
// once) and after the user answered Yes to the question (else false). The rows
// and the status row are written in one transaction (a part of the caller's
// when one is open, so that they are committed with it): a failure is
// reported to the central error handler, writes nothing and gives false. A
// mode other than 0, 1 or 2, or a district without rows, changes nothing and
// gives true.
bool RefreshNSSRows(const core::clsGlobalParam& GParam, const QString& Question, qint32 Mode);

} // namespace entry::modCOE
