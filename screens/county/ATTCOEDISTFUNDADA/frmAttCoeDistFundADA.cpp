#include "screens/county/ATTCOEDISTFUNDADA/frmAttCoeDistFundADA.h"

#include "core/AppTitle.h"
#include "entry/SelpaAllocationCheckReset.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Prompter.h"
#include "screens/county/ATTCOEDISTFUNDADA/ctlAttCoeDistFundADA_1.h"
#include "screens/dialogs/ResidenceRecords.h"

namespace screens::county {

QString frmAttCoeDistFundADA::transferRateNotice()
{
    const QString page
        = platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FundingWebPage"));
    return QStringLiteral(
               "County offices of education may now enter up to two rates to automate the transfer of funds for "
               "district funded county programs ADA (with concurrence from the district of residence). Be sure to "
               "include a rate for all applicable grade spans.  This transfer is not required, and a county office "
               "of education that does not wish to participate should not enter any data in the Rate 1 or 2 entry "
               "lines. For more detailed information, please review the Vellumark on the OZR Web site at ")
        + page + u'.';
}

entry::MultiRecordEntryFormDescription frmAttCoeDistFundADA::screenDescription()
{
    entry::MultiRecordEntryFormDescription description;
    description.form.formCode = QStringLiteral("ATTCOEDISTFUNDADA");
    description.form.formNumber = 23;
    description.form.moduleName = QStringLiteral("frmAttCoeDistFundADA");
    description.form.windowSize = QSize(950, 600);
    description.form.rowKey = entry::leaPeriodRowKey();
    description.form.pages = {
        {QStringLiteral("ADA and Transfer Rates"), QStringLiteral("ctlAttCoeDistFundADA_11"),
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCoeDistFundADA_1(parent); }},
    };
    // Once per opening, before the frame asks for the first record.
    description.form.hooks.openingNotice = [](entry::EntryForm&) {
        platform::ui::prompter().message(
            QString::fromLatin1(core::kAppTitle), transferRateNotice(), platform::ui::PromptIcon::Information);
    };
    // The SELPA ADA allocation reads these figures: every save and every
    // delete makes its edit check stale, in the same transaction.
    description.form.hooks.afterRowWritten
        = [](entry::EntryForm& screen) { entry::resetSelpaAllocationEditCheck(screen.GParam); };
    description.form.hooks.afterDelete
        = [](entry::EntryForm& screen) { entry::resetSelpaAllocationEditCheck(screen.GParam); };
    dialogs::describeResidenceRecords(
        description, {.county = QStringLiteral("ResCountyName"), .district = QStringLiteral("ResSchoolDistName")});
    description.printKey = QStringLiteral("ATTCOEDISTFUNDADA");
    return description;
}

entry::EntryFormDescription frmAttCoeDistFundADA::entryFormDescription()
{
    return screenDescription().form;
}

frmAttCoeDistFundADA::frmAttCoeDistFundADA(QWidget* parent)
    : entry::MultiRecordEntryForm(screenDescription(), parent)
{
}

std::unique_ptr<frmAttCoeDistFundADA> frmAttCoeDistFundADA::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCoeDistFundADA>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

} // namespace screens::county
