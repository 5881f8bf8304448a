#pragma once

#include "core/clsGlobalParam.h"
#include "screens/district/NSS/ctlNSS_1.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QComboBox>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <memory>

namespace screens_test {

// The small school page in a test host, over a district (2017, county 19,
// district 64733) whose directory holds five small schools: one of each
// type, one whose type is spelled in small letters and one without a type;
// and two education codes in each code table (the prior-year elementary one
// empty).
class SmallSchoolPage : public entry_test::EntryTestDatabase {
public:
    static constexpr qint32 Elementary = 1901001;
    static constexpr qint32 HighSchool = 1901002;
    static constexpr qint32 K12 = 1901003;
    static constexpr qint32 SmallLetters = 1901004;
    static constexpr qint32 Untyped = 1901005;

protected:

    QString schema() const override
    {
        return QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, LEA_TYPE,"
            " STAT_TYPE, CHARTER_ID, IsNSS, NssSchoolType) VALUES"
            " (2017, 19, 64733, 1901001, 'Pinecrest Elementary', 4, 'OPEN', 'N', -1, 'ELEMENTARY'),"
            " (2017, 19, 64733, 1901002, 'Summit Ridge High', 4, 'OPEN', 'N', -1, 'HIGH SCHOOL'),"
            " (2017, 19, 64733, 1901003, 'Cedar Flat K-12', 4, 'OPEN', 'N', -1, 'K-12'),"
            " (2017, 19, 64733, 1901004, 'Lowercase School', 4, 'OPEN', 'N', -1, 'Elementary'),"
            " (2017, 19, 64733, 1901005, 'Untyped School', 4, 'OPEN', 'N', -1, NULL);"
            "INSERT INTO NSESEdCodesCY VALUES ('42283'), ('42280');"
            "INSERT INTO NSHSEdCodesCY VALUES ('42284'), ('42282');"
            "INSERT INTO NSHSEdCodesPY VALUES ('42285(a)'), ('42285(b)');");
    }

    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        host = std::make_unique<PageHost<screens::district::ctlNSS_1>>();
    }

    screens::district::ctlNSS_1* page() const { return host->page; }

    // The district's working context at a period (1 P-1, 2 P-2, 3 Annual).
    static core::clsGlobalParam context(int period)
    {
        core::clsGlobalParam working = districtContext();
        working.ReportPeriod = period;
        working.PeriodText = period == 3 ? QStringLiteral("Annual") : QStringLiteral("P-%1").arg(period);
        return working;
    }

    void gate(qint32 school, const QString& fund, int period)
    {
        core::clsGlobalParam working = context(period);
        page()->SetLEAType(working, school, fund);
    }

    void flagPriorYear(qint32 school) const
    {
        execute("UPDATE KIV_LEAS SET IsNSSPYFieldsOpen = -1 WHERE SCHOOL_ID = ?", {platform::Value(school)});
    }

    void certifyMigrant(int period, int certification) const
    {
        execute("INSERT INTO MigrantCert (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                " MigrantCertification) VALUES (2017, ?, 19, 64733, ?)",
            {platform::Value(period), platform::Value(certification)});
    }

    QComboBox* list(const char* name) const { return page()->list(QString::fromLatin1(name)); }
    QRadioButton* option(const char* name) const { return page()->option(QString::fromLatin1(name)); }

    static QStringList entries(const QComboBox& combo)
    {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        return texts;
    }

    // The four basis options and every number box, by control name.
    QStringList governedControls() const
    {
        QStringList names{"optCYFundingNSES", "optPYFundingNSES", "optCYFundingNSHS", "optPYFundingNSHS"};
        for (const QString& field : fieldNames(*page()))
            if (page()->box(field))
                names << QStringLiteral("txt") + field;
        return names;
    }

    // Those of them that take input.
    QStringList openControls() const
    {
        QStringList open;
        for (const QString& name : governedControls())
            if (page()->findChild<QWidget*>(name)->isEnabled())
                open << name;
        return open;
    }

    // Any error report fails the test.
    platform::errors::ScriptedErrorHandler errors;
    std::unique_ptr<PageHost<screens::district::ctlNSS_1>> host;
};

} // namespace screens_test
