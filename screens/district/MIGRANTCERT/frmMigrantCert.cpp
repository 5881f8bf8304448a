#include "screens/district/MIGRANTCERT/frmMigrantCert.h"

#include "core/Globals.h"
#include "entry/CountyWideGroupKey.h"
#include "entry/SharedConnection.h"
#include "entry/SmallSchoolSupport.h"
#include "platform/db/Connection.h"
#include "screens/district/MIGRANTCERT/ctlMigrantCert_1.h"

namespace screens::district {

namespace {

const QString Table = QStringLiteral("MigrantCert");

// The district's own directory row of the working year takes the flag: 1
// ticked (stored as yes, -1), 0 not.
void setMigrantPopulation(const core::clsGlobalParam& GParam, qint32 flag)
{
    entry::sharedConnection().execute(
        QStringLiteral("UPDATE KIV_LEAS SET MigrantPopulation = ? WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0 AND LEA_TYPE = 3"),
        {flag, GParam.ReportYear, GParam.CountyID, GParam.DistrictID});
}

ctlMigrantCert_1& pageOf(entry::EntryForm& screen)
{
    return *static_cast<frmMigrantCert&>(screen).page();
}

bool ticked(entry::EntryForm& screen) { return pageOf(screen).MigrantCertification() == u"1"; }

// An unticked box zeroes the small school data once the user agrees (asked
// only when that screen has a certificate number); No saves nothing.
bool zeroSmallSchoolDataWhenUnticked(entry::EntryForm& screen)
{
    return ticked(screen)
        || entry::modCOE::RefreshNSSRows(
            screen.GParam, frmMigrantCert::zeroSmallSchoolQuestion(), entry::modCOE::NSSZeroBoth);
}

} // namespace

QString frmMigrantCert::zeroSmallSchoolQuestion()
{
    return QStringLiteral("Saving an unchecked certification box will\r\nzero all Necessary Small School data.\r\n"
                          "Do you wish to continue?");
}

entry::EntryFormDescription frmMigrantCert::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("MIGRANTCERT");
    description.formNumber = 500;
    description.moduleName = QStringLiteral("frmMigrantCert");
    description.windowSize = QSize(740, 520);
    description.rowKey = entry::leaPeriodRowKey();
    description.pages = {
        {QStringLiteral("Migrant Certification"), QStringLiteral("ctlMigrantCert_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlMigrantCert_1(parent); }},
    };
    description.runsCalculation = false;
    description.hasEditCheck = false;
    description.closingDiscardsWhenCheckRefused = true;
    // The small school zeroing, the flag, the row and the status row are one
    // transaction: a save that fails leaves all four as they were.
    description.hooks.checkBeforeSave = &zeroSmallSchoolDataWhenUnticked;
    description.hooks.afterRowWritten
        = [](entry::EntryForm& screen) { setMigrantPopulation(screen.GParam, ticked(screen) ? 1 : 0); };
    description.hooks.afterDelete = [](entry::EntryForm& screen) { setMigrantPopulation(screen.GParam, 0); };
    description.hooks.groupCertKey
        = [](entry::EntryForm& screen) { return entry::countyWideScreenGroupCertKey(screen, Table); };
    return description;
}

frmMigrantCert::frmMigrantCert(QWidget* parent)
    : entry::EntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmMigrantCert> frmMigrantCert::open(QWidget* parent)
{
    auto screen = std::make_unique<frmMigrantCert>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlMigrantCert_1* frmMigrantCert::page() const
{
    return findChild<ctlMigrantCert_1*>(QStringLiteral("ctlMigrantCert_11"));
}

} // namespace screens::district
