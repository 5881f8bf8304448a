// Units that a refresh of the reference tables brings in at the widest their
// column takes add up, on the SELPA's infant funding page, to figures that
// its certified file carries whole into a county office.
#include "app/frmUpdateCDS.h"
#include "core/StatusWindow.h"
#include "screens/county/INFANTFUNDING/frmInfantFunding.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/screens/CertifiedExchangeFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::ui::PromptKind;

constexpr qint32 County = 51;
constexpr qint32 District = 61040;
constexpr qint32 School = 5199001;

class InfantFundingFromWidestUnits : public tests::CertifiedExchangeFixture {};

TEST_F(InfantFundingFromWidestUnits, AddUpToAFileTheCountyOfficeImportsAsStored)
{
    logOnAs(QStringLiteral("Helen Stroud"));
    selectScreen(QStringLiteral("INFANTFUNDING"), {County, District, School});

    // Every allocating member of the region at ten nines of each unit.
    const QString widest = QStringLiteral("9999999999");
    QStringList lines{QStringLiteral("LeaSelpaParams,")};
    for (const auto& [county, district] : {std::pair{51, 10512}, {51, 61010}, {51, 61020}, {51, 61030}, {51, 61040},
             {51, 61050}, {53, 10530}}) {
        lines << QStringLiteral("LeaSelpaParams,%1,%2,2017,0,,,,,,,,,,,%3,%3,%3,%3").arg(county).arg(district).arg(widest);
    }
    lines << QString() << QStringLiteral("End,");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("latest.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n");
    }
    QString report;
    const core::StatusWindowHandler shownBefore
        = core::setStatusWindowHandler([&report](const QString& text) { report = text; });
    prompter.expect(PromptKind::Message);
    app::frmUpdateCDS().runRefresh(path);
    core::setStatusWindowHandler(shownBefore);
    ASSERT_TRUE(report.contains(QStringLiteral("LeaSelpaParams Imported Successfully"))) << report.toStdString();

    prompter.expect(PromptKind::Message); // nothing is stored yet: save first
    auto screen = openScreen<screens::county::frmInfantFunding>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("InAllocSDC1")), 69999999993.0);
    for (const char* field : {"InSeSDC1", "InNSeSDC1", "InSeSDC2", "InNSeSDC2", "InOpRs", "InOpDIS"})
        tests::typeInto(*screen, QLatin1String(field), QStringLiteral("1"));
    prompter.expect(PromptKind::Message); // the units differ and nothing justifies it
    screen->cmdRecalculate->click();
    ASSERT_FALSE(screen->isDirty());
    screen->close();
    EXPECT_EQ(scalar(QStringLiteral("SELECT printf('%.0f', InAllocTotal) FROM InfantFunding")).toString(),
        QStringLiteral("279999999972"));
    const QStringList stored = rowsOf(installation.databasePath(), QStringLiteral("InfantFunding"));
    ASSERT_EQ(stored.size(), 1);

    // Exported as after a check that found no error, and imported by the county office.
    execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0, LAST_EDIT_CHECK_DATE = LAST_MODIFIED_DATE "
                           "WHERE FORM_NO = 102"));
    const QString certified
        = exportCertified(102, {tests::leaListRow(installation.databasePath(), District, School)});
    logOnAs(QStringLiteral("Dana Whitfield"));
    EXPECT_EQ(rowsOf(importCertified(certified), QStringLiteral("InfantFunding")), stored);
    EXPECT_TRUE(prompter.scriptDone());
}

} // namespace
