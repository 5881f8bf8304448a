/*
 * Checks the small rules behind the certification pages without a window or a database file. One
 * test compares the text forms of codes, names, certificate numbers, phone numbers and dates with
 * fixed examples. The other puts a single status row into an in-memory recordset and asks whether
 * it counts as certified.
 */
#include "printing/CertificationTexts.h"

#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::Value;
using platform::db::FieldType;
using platform::db::Recordset;
using namespace printing::certification;

TEST(CertificationTexts, CodesNamesCertificatesAndPhoneInTheirTextForms)
{
    // County, district and school are padded with zeros to 2, 5 and 7 digits. The school part is
    // left out when the number is 0 or negative, as with -1 here.
    EXPECT_EQ(cdsCode(1, 23, 0), "01-00023");
    EXPECT_EQ(cdsCode(1, 23, 45), "01-00023-0000045");
    EXPECT_EQ(cdsCode(51, 61040, -1), "51-61040");
    // The school's name is added according to the school number and not the name: with number 0 it
    // is dropped although a name is given.
    EXPECT_EQ(leaName("Alder Creek", "Arts Charter", 45), "Alder Creek : Arts Charter");
    EXPECT_EQ(leaName("Alder Creek", "Arts Charter", 0), "Alder Creek");

    // The number is shown as the hexadecimal form of its 32 bits, always eight digits. A negative
    // one is read as unsigned, so -1 gives FFFFFFFF.
    const struct {
        qint32 certificate;
        const char* text;
    } certificates[] = {{255, "000000FF"}, {-1, "FFFFFFFF"}, {0, "00000000"}, {-1412567296, "ABCDEF00"},
        {0x7FFFFFFF, "7FFFFFFF"}};
    for (const auto& c : certificates)
        EXPECT_EQ(certificateText(c.certificate), c.text) << c.certificate;

    // Digits 1 to 3 go into the brackets, 4 to 6 before the hyphen, 7 to 10 after it, and the rest
    // behind the star as the extension, here 1234. Short or empty input keeps the punctuation and
    // leaves the gaps empty.
    EXPECT_EQ(contactPhone("5550140101"), "(555)014-0101 * ");
    EXPECT_EQ(contactPhone("55501403031234"), "(555)014-0303 * 1234");
    EXPECT_EQ(contactPhone("555"), "(555)- * ");
    EXPECT_EQ(contactPhone(""), "()- * ");

    EXPECT_EQ(runTimeStamp(QDateTime(QDate(2026, 3, 7), QTime(8, 4, 5))), "Mar-07-2026 08:04:05");
    // The "FY" prefix is replaced, and two spaces follow the colon.
    EXPECT_EQ(fiscalYearLabel("FY 2017-18"), "Fiscal Year:  2017-18");
}

// The status row of one LEA and program as the certification runs read it.
std::unique_ptr<Recordset> statusRow(const Value& records, const Value& errors, const Value& modified,
    const Value& checked, const Value& exported, const Value& imported)
{
    // The column names must match those the rule reads. Each may be null, which the cases use for
    // a count or date that was never set.
    auto row = Recordset::createInMemory({{"NUM_RECORD", FieldType::Long}, {"NUM_ERROR", FieldType::Long},
        {"LAST_MODIFIED_DATE", FieldType::Date}, {"LAST_EDIT_CHECK_DATE", FieldType::Date},
        {"LAST_EXPORT_DATE", FieldType::Date}, {"LAST_IMPORT_DATE", FieldType::Date}});
    row->addNew();
    row->setValue("NUM_RECORD", records);
    row->setValue("NUM_ERROR", errors);
    row->setValue("LAST_MODIFIED_DATE", modified);
    row->setValue("LAST_EDIT_CHECK_DATE", checked);
    row->setValue("LAST_EXPORT_DATE", exported);
    row->setValue("LAST_IMPORT_DATE", imported);
    // Completes the new row. It is handed over as the current row, so the rule can read it without
    // moving.
    row->update();
    return row;
}

// A row is certified when it has records and no errors, and when change, check and export follow
// each other in that order, equal moments included. An import may be missing but must not be later
// than the export. A null in one of the other fields means not certified.
TEST(CertificationTexts, TheCertifiedStatusRule)
{
    const Value day1("2017-11-01T09:00:00");
    const Value day2("2017-11-02T09:00:00");
    const Value day3("2017-11-03T09:00:00");
    const Value day4("2017-11-04T09:00:00");
    const Value null = Value::null();
    // Each refused case differs from an accepted row in one respect. In "changed after the check",
    // for instance, the change is on day 3 and the check on day 2, while the export on day 4 is
    // still in order.
    const struct {
        const char* name;
        Value records, errors, modified, checked, exported, imported;
        bool certified;
    } cases[] = {
        {"checked after the change, exported after the check", 3, 0, day1, day2, day3, null, true},
        {"checked at the moment of the change", 3, 0, day1, day1, day3, null, true},
        {"exported at the moment of the check", 3, 0, day1, day2, day2, null, true},
        {"imported before the export", 3, 0, day1, day2, day3, day1, true},
        {"imported at the moment of the export", 3, 0, day1, day2, day3, day3, true},
        {"imported after the export", 3, 0, day1, day2, day3, day4, false},
        {"an error", 3, 1, day1, day2, day3, null, false},
        {"no record", 0, 0, day1, day2, day3, null, false},
        {"changed after the check", 3, 0, day3, day2, day4, null, false},
        {"exported before the check", 3, 0, day1, day3, day2, null, false},
        {"no record count", null, 0, day1, day2, day3, null, false},
        {"no error count", 3, null, day1, day2, day3, null, false},
        {"never changed", 3, 0, null, day2, day3, null, false},
        {"never checked", 3, 0, day1, null, day3, null, false},
        {"never exported", 3, 0, day1, day2, null, null, false},
    };
    for (const auto& c : cases) {
        const auto row = statusRow(c.records, c.errors, c.modified, c.checked, c.exported, c.imported);
        EXPECT_EQ(certifiedStatus(*row), c.certified) << c.name;
    }
}

} // namespace
