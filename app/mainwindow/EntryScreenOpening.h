#pragma once

#include "core/clsGlobalParam.h"

#include <QString>

#include <QtGlobal>

namespace platform::db {
class Connection;
class Recordset;
} // namespace platform::db

namespace app {

class ApplicabilityTests;

// The entry-screen list's group certificate key as shown (eight hexadecimal
// digits) read back into the key: the digits from the last to the first with
// the weights 1, 16, 256 ...; a character that is no hexadecimal digit counts
// 0 but keeps its place; an empty text gives 0. Eight digits from 8 up give a
// negative key ("80000000" is -2147483648, "FFFFFFFF" is -1).
qint32 certificateKeyFromText(const QString& text);

// Copies the current row of the entry-screen list into the working context:
// formname, FormDisplayTitle, FormDisplayName, FormNo, the two status dates,
// the three counts (a Null gives 0 or no date) and CertKey from the shown
// certificate number.
void copyScreenRowToContext(const platform::db::Recordset& rsForm, core::clsGlobalParam& context);

// Reads the district's directory values (the first open row of the year with
// LEA_TYPE 2 or 3 and the context's district id) into AllCharterDistrict,
// RocpId, RocpType, SmallRocp and AttCoeBlockRocp; without such a row they
// keep their values. A failing read throws.
void readDistrictDirectoryValues(platform::db::Connection& connection, core::clsGlobalParam& context);

// The values of the LEA list's current row that some tests read, as shown.
struct LeaRowTexts {
    QString districtId;
    QString selpaAuRegion;
    QString selpaId;
};

// A row of an LEA list of the main window: the list's kind, the values a
// click on the row copies into the working context (the district type as
// the list holds it) and the texts the opening tests read.
struct LeaListRow {
    qint32 kind = 0;
    qint32 county = 0;
    qint32 district = 0;
    qint32 school = 0;
    QString districtType;
    LeaRowTexts texts;
};

// The district type a click on a row of a list of the kind keeps: a school
// district's by its first four letters ("ELEM", "UNIF", "HIGH"), any other
// kind's whole.
QString listedDistrictType(qint32 kind, const QString& type);

// The working context as a click on the row leaves it right after the
// logon: the logged-on context, the row's kind, LEA and district type, and
// the values that the opening of a screen reads in (the district's directory
// values, the grade span, the small-district flag) as the logon leaves them.
core::clsGlobalParam contextAtListRow(const core::clsGlobalParam& logon, const LeaListRow& row);

// What the opening table says of one form code for the highlighted LEA.
struct OpeningVerdict {
    bool known = false; // the code is one of the table's 31
    bool applicable = true; // every test of the code passed
    bool statusComplete = true; // the charter status row exists (charter attendance screens)
    bool smallSchoolRefused = false; // the Annual small-school test itself refused
};

// True for a form code (any case) whose screen the opening table opens only
// on a charter school's row (its test is the charter test).
bool opensOnCharterSchool(const QString& formCode);

// Runs the tests of the opening table for the upper-cased form code, in
// their order (a test runs only when the ones before it passed, except that
// the charter test and the charter status test always both run), and sets
// the grade span and small-district values of the context that two screens
// take from the directory. A directory query that fails is met as the tests
// meet their failures: a failed test, silently, or thrown.
OpeningVerdict testEntryScreen(platform::db::Connection& connection, core::clsGlobalParam& context,
    ApplicabilityTests& tests, const QString& formCode, const LeaRowTexts& leaRow);

} // namespace app
