/*
 * Checks the rptNSS report at two levels: that its layout binds the expected columns without
 * repeats, and that laying out two made-up schools gives one page for each. The column list is
 * read from the layout itself and also builds the in-memory recordset, so a column added to the
 * layout gets a field and a value here without further work. The column count and a few names are
 * fixed by hand, and have to follow the layout when it changes.
 */
#include "screens/district/NSS/rptNSS.h"

#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

using namespace platform::report;
using platform::Value;
using platform::db::FieldType;
using platform::db::Recordset;

namespace {

// Columns come in layout order and repeats are kept, which is what lets the first test find a
// column bound twice.
QStringList boundColumns()
{
    QStringList columns;
    for (const SectionLayout& section : screens::district::rptNSSLayout().sections) {
        for (const ControlLayout& control : section.controls) {
            if (control.kind == ControlKind::Field)
                columns << control.dataField;
        }
    }
    return columns;
}

// SCHOOL_ID is not among the text columns: it becomes a Double field, although its value is set
// from an int.
bool isText(const QString& column)
{
    return column == u"SCHOOL_NAME" || column == u"FundAsNSSYN" || column.startsWith(u"EdCode");
}

// Two schools as the print routine reads them: every figure at its widest.
std::unique_ptr<Recordset> schools()
{
    std::vector<platform::db::FieldDefinition> fields;
    for (const QString& column : boundColumns())
        fields.emplace_back(column, isText(column) ? FieldType::Text : FieldType::Double);
    auto rs = Recordset::createInMemory(fields);
    for (const auto& [school, name] : {std::pair{5130121, "Summit Ridge High"}, std::pair{5130031, "Discovery"}}) {
        rs->addNew();
        for (const QString& column : boundColumns()) {
            if (column == u"SCHOOL_ID")
                rs->setValue(column, Value(school));
            else if (column == u"SCHOOL_NAME")
                rs->setValue(column, Value(QString::fromLatin1(name)));
            else if (isText(column))
                rs->setValue(column, Value(QStringLiteral("EC 42280(b)(2)")));
            else
                rs->setValue(column, Value(-123456.78));
        }
        rs->update();
    }
    return rs;
}

} // namespace

TEST(rptNSSTest, BindsTheFiguresOfBothYearsAndTheCodesSplitByBasis)
{
    const auto report = screens::district::createRptNSS();
    EXPECT_EQ(report->name(), u"rptNSS");
    EXPECT_EQ(report->orientation(), 2);
    for (const char* name : {"lblformname", "lblFiscalYear", "lblperiod", "lblCountyName", "lblDistrictName",
             "lblCountyID", "lblDistrictID", "lblSchoolID", "lblcertkey"})
        EXPECT_NO_THROW(report->section(QStringLiteral("Section1")).control(QString::fromLatin1(name))) << name;
    EXPECT_NO_THROW(report->section(QStringLiteral("Section3")).control(QStringLiteral("lblNssSchoolID")));
    EXPECT_NO_THROW(report->section(QStringLiteral("Sec45")).control(QStringLiteral("lblVersion")));
    // The size is checked before removeDuplicates, which changes the list and returns how many
    // entries it dropped. The sum comes to 41.
    QStringList columns = boundColumns();
    EXPECT_EQ(columns.size(), 2 + 1 + 4 + 2 * 17);
    for (const char* column : {"EdCodeNSESCY", "EdCodeNSESPY", "EdCodeNSHSCY", "EdCodeNSHSPY", "FundAsNSSYN",
             "PY_NumberofFTTeachers", "PY_NumberOfFTEEmployees", "ADATotal_Grades9TO12", "PY_ExtYearSpEd_Total"})
        EXPECT_TRUE(columns.contains(QString::fromLatin1(column))) << column;
    EXPECT_EQ(columns.removeDuplicates(), 0);
}

TEST(rptNSSTest, EachSchoolFillsOnePageWithItsOwnCodeAndNothingOverlaps)
{
    const auto report = screens::district::createRptNSS();
    // The print routine writes the label once, from the first row.
    report->section(QStringLiteral("Section3")).control(QStringLiteral("lblNssSchoolID")).setCaption(QStringLiteral("5130121"));
    // The recordset is handed over by reference, so it is held here until after layoutPages.
    const auto rows = schools();
    report->setDataSource(*rows);
    const PageModel model = report->layoutPages();
    // This has to stop the test on failure, since the loop picks from the two codes by page index.
    ASSERT_EQ(model.pageCount(), 2);
    const char* codes[] = {"5130121", "5130031"};
    for (int i = 0; i < model.pageCount(); ++i) {
        SCOPED_TRACE(i);
        const Page& page = model.pages[size_t(i)];
        const auto code = page.itemsOf(QStringLiteral("lblNssSchoolID"));
        ASSERT_EQ(code.size(), 1u);
        // The caption set above is 5130121, so the second page passes only if the layout replaces
        // it with that row's own code.
        EXPECT_EQ(code[0]->text, QString::fromLatin1(codes[i]));
        EXPECT_EQ(page.itemsOf(QStringLiteral("lblLine_D-4")).size(), 1u);
        std::vector<const PageItem*> detail;
        for (const PageItem& item : page.items) {
            if (item.section == u"Section3" && item.kind == PageItemKind::Text)
                detail.push_back(&item);
        }
        for (const PageItem* item : detail) {
            // For a page 15840 wide and 12240 high the limits work out as top 2205, bottom 10503
            // and right 15120.
            EXPECT_GE(item->rect.top(), 720 + 1485) << item->control.toStdString();
            EXPECT_LE(item->rect.bottom(), 12240 - 720 - 1017) << item->control.toStdString();
            EXPECT_LE(item->rect.right(), 15840 - 720) << item->control.toStdString();
            for (const PageItem* other : detail) {
                if (other != item) {
                    EXPECT_FALSE(item->rect.intersects(other->rect))
                        << item->control.toStdString() << " " << other->control.toStdString();
                }
            }
        }
        // -123456.78 is expected with grouped thousands and in parentheses, without a minus sign.
        EXPECT_TRUE(page.texts().contains(QStringLiteral("(123,456.78)")));
    }
}
