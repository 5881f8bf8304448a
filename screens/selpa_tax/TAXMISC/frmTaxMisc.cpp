#include "screens/selpa_tax/TAXMISC/frmTaxMisc.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/ResidenceRecords.h"
#include "screens/selpa_tax/TAXMISC/ctlTaxMisc_1.h"

namespace screens::selpa_tax {

namespace {

using platform::Value;

qint32 idOf(const entry::RecordKey& key, std::size_t index)
{
    return index < key.size() ? key[index].toLong() : 0;
}

// The names a new record takes: from the county office's open row when the
// district code of residence begins with "10", else from the school
// district's; none when the directory holds no such row.
std::vector<std::pair<QString, Value>> residenceNames(const core::clsGlobalParam& GParam, const entry::RecordKey& key)
{
    std::vector<std::pair<QString, Value>> values;
    const qint32 district = idOf(key, 1);
    const bool countyOffice = QString::number(district).startsWith(QLatin1String("10"));
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT COUNTY_NAME, SCHOOL_DISTRICT_NAME, DISTRICT_TYPE FROM KIV_LEAS WHERE FISCAL_YEAR = ? "
                       "AND STAT_TYPE = 'OPEN' AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = ?"),
        {Value(GParam.ReportYear), Value(idOf(key, 0)), Value(district), Value(countyOffice ? 2 : 3)});
    if (!rows->eof()) {
        values.emplace_back(QStringLiteral("ResCountyName"), rows->value(0));
        values.emplace_back(QStringLiteral("ResSchoolDistName"), rows->value(1));
        values.emplace_back(QStringLiteral("ResDistrictType"), rows->value(2));
    }
    return values;
}

} // namespace

const QString& frmTaxMisc::fundsNotice()
{
    static const QString notice = QStringLiteral(
        "Data on Line A-1 and A-2 must be entered as 100 percent of the funds received. For additional information "
        "please refer to the Vellumark (BELK) which can be linked to from Help.");
    return notice;
}

entry::MultiRecordEntryFormDescription frmTaxMisc::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("TAXMISC");
    description.form.formNumber = 30;
    description.form.moduleName = QStringLiteral("frmTaxMisc");
    description.form.windowSize = QSize(740, 520);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.pages = {
        {QStringLiteral("Miscellaneous Funds"), QStringLiteral("ctlTaxMisc_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlTaxMisc_1(parent); }},
    };
    description.form.hasEditCheck = false;
    // Once per opening, before the frame asks for the first record.
    description.form.hooks.openingNotice = [](entry::EntryForm&) {
        platform::ui::prompter().message(
            QString::fromLatin1(core::kAppTitle), fundsNotice(), platform::ui::PromptIcon::Information);
    };
    dialogs::describeResidenceRecords(
        description, {.county = QStringLiteral("ResCountyName"), .district = QStringLiteral("ResSchoolDistName")});
    description.recordNames = &residenceNames;
    // The page opens no box by grade span.
    description.gradeSpan = {};
    description.printKey = QStringLiteral("TAXMISC");
    // The bar: the counter between Move Previous and Move Next, then Add New,
    // Delete, Save, Check/Save, Cancel, Close.
    description.recordBar = entry::counterBetweenMovesRecordBar();
    return description;
}

entry::EntryFormDescription frmTaxMisc::entryFormDescription()
{
    return screenDescription().form;
}

frmTaxMisc::frmTaxMisc(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmTaxMisc> frmTaxMisc::open(QWidget* parent)
{
    auto screen = std::make_unique<frmTaxMisc>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::selpa_tax
