// The county office block-grant ADA allocation layout, which no screen
// prints, laid out on its own from fixture rows.
#include "screens/county/ATTCOE/rptAttCoeBgADA.h"

#include "platform/db/Recordset.h"
#include "platform/report/PrinterService.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "tests/support/PdfText.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::Value;
using platform::db::FieldType;
using platform::db::Recordset;
using screens::county::rptAttCoeBgADAColumns;

namespace {

// Two districts of residence, each with its first and last line filled.
std::unique_ptr<Recordset> residenceRows()
{
    // The field list is built from the report's own column list, so a renamed or added line
    // reaches the fixture without an edit here. The four residence fields come first, then one
    // Double field for each column.
    const QStringList columns = rptAttCoeBgADAColumns();
    std::vector<platform::db::FieldDefinition> fields{{"RES_COUNTY_ID", FieldType::Long},
        {"RES_COUNTY_NAME", FieldType::Text}, {"RES_SCHOOL_DISTRICT_ID", FieldType::Long},
        {"RES_SCHOOL_DISTRICT_NAME", FieldType::Text}};
    for (const QString& column : columns)
        fields.push_back({column, FieldType::Double});
    auto rows = Recordset::createInMemory(fields);
    const struct {
        qint32 district;
        const char* name;
        double first;
        double last;
    } residences[] = {{61010, "Alder Creek Elementary", 1234.5, -3.25}, {61040, "Quarry Hill Unified", 7, 8}};
    for (const auto& r : residences) {
        // Each row is opened with addNew, filled, and then stored with update. A value set after
        // update would not belong to this row.
        rows->addNew();
        rows->setValue("RES_COUNTY_ID", Value(51));
        rows->setValue("RES_COUNTY_NAME", Value("Marrowmere"));
        rows->setValue("RES_SCHOOL_DISTRICT_ID", Value(r.district));
        rows->setValue("RES_SCHOOL_DISTRICT_NAME", Value(r.name));
        // Only the first and last line columns get a figure; the 58 between them stay unset. For
        // Alder Creek 1234.5 has to print as "1,234.50" and -3.25 as "(3.25)", which covers
        // grouping, padding to two decimals and the bracketed negative.
        rows->setValue(columns.front(), Value(r.first));
        rows->setValue(columns.back(), Value(r.last));
        rows->update();
    }
    return rows;
}

} // namespace

TEST(rptAttCoeBgADA, PrintsEachDistrictOfResidenceWithItsSixtyLinesOnPortraitPages)
{
    const QStringList columns = rptAttCoeBgADAColumns();
    // The count is asserted first because value() gives an empty string for an index out of range.
    // The indexes start at zero, so 9 is the tenth line and 59 the last of the sixty.
    ASSERT_EQ(columns.size(), 60);
    EXPECT_EQ(columns.value(9), u"G9to12ClassRoomADAHigh");
    EXPECT_EQ(columns.value(10), u"AdaKExYrSdc");
    EXPECT_EQ(columns.value(59), u"ClassAda9to12Nps");

    // The report is handed a reference to these rows. They are declared before it, so they outlive
    // it.
    const auto rows = residenceRows();
    auto report = screens::county::createRptAttCoeBgADA();
    report->setDataSource(*rows);
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("bg.pdf"));
    ASSERT_TRUE(report->exportPdf(pdf));
    const QString text = tests::pdfText(pdf);
    for (const char* expected : {"Attendance Charter School Block Grant COE - ADA Allocation", "County of Residence",
             "Alder Creek Elementary", "Quarry Hill Unified", "1,234.50", "(3.25)", "A-60",
             "Classroom-based ADA included in line A-59", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]",
             "Total Grades 9 - 12"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    // One heading per district makes two, although the report runs over more than one page: the
    // residence block must not repeat on a continuation page.
    EXPECT_EQ(text.count(QStringLiteral("County of Residence")), 2);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The raw file is searched for its page boxes, in points: 612 by 792 is letter paper upright,
    // and 792 by 612 is the same sheet on its side.
    EXPECT_GT(bytes.count("/MediaBox [0 0 612 792]"), 1) << "portrait pages";
    EXPECT_EQ(bytes.count("/MediaBox [0 0 792 612]"), 0);
}

// A page ends between two lines, never between a line's figure and the rule
// under it; the header's rows stand clear of its bars.
TEST(rptAttCoeBgADA, EachFigureKeepsItsRuleOnItsPage)
{
    const auto rows = residenceRows();
    auto report = screens::county::createRptAttCoeBgADA();
    report->setDataSource(*rows);
    // Both captions are set before layoutPages, so that the overlap check below measures header
    // rows holding text of realistic length.
    platform::report::ReportSection& header = report->section(QStringLiteral("Section1"));
    header.control(QStringLiteral("lblDistrictName")).setCaption(QStringLiteral("District: Marrowmere County Office"));
    header.control(QStringLiteral("lblCertKey")).setCaption(QStringLiteral("Certificate Number: 60F5AF1B"));
    const platform::report::PageModel model = report->layoutPages();
    ASSERT_GT(model.pageCount(), 2);
    int rules = 0;
    for (const platform::report::Page& page : model.pages) {
        for (const platform::report::PageItem& item : page.items) {
            if (!item.control.startsWith(u"rule"))
                continue;
            // mid(4) drops the word "rule" from the control's name, and the rest picks out the
            // lblCode label of the same line. Exactly one such label must be on this page.
            ++rules;
            // The line's code, always printed, beside its figure.
            EXPECT_EQ(page.itemsOf(QStringLiteral("lblCode") + item.control.mid(4)).size(), 1u)
                << item.control.toStdString();
            EXPECT_EQ(item.rect.height(), 15) << item.control.toStdString();
        }
        for (const char* row : {"Label9", "lblCertKey", "lblDistrictName"}) {
            const auto texts = page.itemsOf(QLatin1String(row));
            EXPECT_EQ(texts.size(), 1u) << row;
            for (const platform::report::PageItem* text : texts) {
                for (const platform::report::PageItem& bar : page.items) {
                    if (bar.control == u"Shape1" || bar.control == u"Shape2") {
                        EXPECT_FALSE(text->rect.intersects(bar.rect)) << row << " " << bar.control.toStdString();
                    }
                }
            }
        }
    }
    // Two districts with sixty lines each give 120 rules, so a line without a figure still has its
    // rule. The total also proves that the checks inside the loop really ran.
    EXPECT_EQ(rules, 120);
}
