#pragma once

#include "core/clsGlobalParam.h"

#include <QString>

#include <QtGlobal>

namespace entry::modCOE {

// The status rows of the entry screens in LEA_FORMS_STATUS. A row is found by
// the context's FormNo, CountyID, DistrictID, SchoolId, ReportPeriod and
// ReportYear; the values come from its NumRecord, NumError, NumWarning,
// CertKey, LastModifiedDate and EditCheckDate. The necessary small school
// screen (a context whose FormNo is 115) keeps one row per district: its row
// is the district's (SCHOOL_ID 0) whatever school the context names. Failures
// go to the central error handler (module "modCOE"); the routines that write
// report to their caller whether the write happened.

// Records a save (EditCheck false) or a save followed by an edit check (true)
// in the screen's row, adding it when missing, and then removes every row of
// the table whose CERTIFICATE_NUMBER is Null (placeholders and reset rows), in
// one transaction on the shared connection. False when the write did not
// happen (nothing was changed then).
bool UpdateCOEFormsStatus(const core::clsGlobalParam& GParam, bool EditCheck);

// Reset true: the row becomes a reset row (certificate number, counts and
// dates Null, no correction reason). Reset false: certificate number, record
// count and last-modified date are written. False when the statement failed.
bool UpdateSetCOEFormsStatus(const core::clsGlobalParam& GParam, bool Reset);

// Certificate number, record count, last-modified and edit-check dates, for
// the multi-record screens without an edit check. The form number argument is
// accepted and not used.
bool UpdateSetCOEFormsStatusForNonEditCheckMultiForms(const core::clsGlobalParam& GParam, qint32 FormNo = 0);

// Takes the certificate number, the counts and the dates of the screen's row
// into the context (zeros and no dates without a row), so that a later
// UpdateCOEFormsStatus writes back what the row holds. Failures go to the
// central error handler and leave the context as it was.
void ReadCOEFormsStatus(core::clsGlobalParam& GParam);

// Makes the context of a save of a screen without an edit check read as
// checked: its edit-check date becomes its last-modified date, with no
// errors and no warnings, so the export takes its rows.
void RecordAsChecked(core::clsGlobalParam& GParam);

// Deletes the screen's note in MULV_FORM_NOTES (the form code compared
// without regard to case), on the shared connection. False when the
// statement failed (reported), so a caller's transaction can be undone.
bool MulvNotesDeletion(qint32 FiscalYear, qint32 District, qint32 County, qint32 School, const QString& FormName,
    qint16 Period);

// FORM_NO of the forms catalogue row whose FORM_NAME is the form code, without
// regard to case. A code not in the catalogue is an error; after Ignore the
// result is 0.
qint32 getFormDetails(const QString& FormName);

} // namespace entry::modCOE
