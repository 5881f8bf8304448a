/*
 * Works out from the entry screens themselves which table column each number box is stored in, and
 * from that which columns take whole numbers only. One list comes from the screens' page
 * descriptions, the other from the live boxes of the class size screen; each is built on its first
 * call and kept for the rest of the run. wholeNumberBoxColumns draws on both, so calling it first
 * also makes the widgets they need.
 */
#include "tests/tables/BuiltScreenPages.h"

#include "entry/EntryFormDescription.h"
#include "platform/db/Identifier.h"
#include "entry/FieldGridControl.h"
#include "entry/MultiRecordEntryFormDescription.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/ATTCOECS/frmAttCoeCs.h"
#include "screens/charter/ATTCS/frmAttCs.h"
#include "screens/charter/ATTCSACD/frmAttCsACD.h"
#include "screens/charter/ATTCSADAALLOCATION/frmAttCsADAAllocation.h"
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/frmAttCsFundADAAllocation.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantRows.h"
#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"
#include "screens/charter/ATT_CS_BG_U/frmATT_CS_BG_U.h"
#include "screens/charter/CHARTERPHYSICALLOCATION/frmCharterPhysicalLocation.h"
#include "screens/charter/CHARTERSTATUS/frmCharterStatus.h"
#include "screens/charter/CHARTERTOLVERNDATAADJ/frmCharterTOLVERNDataAdj.h"
#include "screens/charter/CHARTERTOLVERNDATAAUDITADJ/frmCharterTOLVERNDataAuditAdj.h"
#include "screens/charter/CS_BA/frmCS_BA.h"
#include "screens/county/AECOE/frmAeCoe.h"
#include "screens/county/AICF/frmAICF.h"
#include "screens/county/ATTCOE/frmAttCoe.h"
#include "screens/county/ATTCOEDISTFUNDADA/frmAttCoeDistFundADA.h"
#include "screens/county/COUNTYTOLVERNDATAADJ/frmCountyTOLVERNDataAdj.h"
#include "screens/county/COUNTYTOLVERNDATAAUDITADJ/frmCountyTOLVERNDataAuditAdj.h"
#include "screens/county/FOSTERYOUTHNSHS/frmFosterYouthNSHS.h"
#include "screens/county/INFANTFUNDING/frmInfantFunding.h"
#include "screens/county/SDTOLVERNDATAAUDITADJ/frmSDTOLVERNDataAuditAdj.h"
#include "screens/district/ATT_SD/frmATT_SD.h"
#include "screens/district/ATT_SD_BAOE/frmATT_SD_BAOE.h"
#include "screens/district/ATT_SD_BS/frmATT_SD_BS.h"
#include "screens/district/ATT_SD_SUPP/frmATT_SD_SUPP.h"
#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"
#include "screens/district/MIGRANTCERT/frmMigrantCert.h"
#include "screens/district/NSS/frmNSS.h"
#include "screens/selpa_tax/SECOSTPOOL/frmSeCostPool.h"
#include "screens/selpa_tax/SELPAADAALLOC/frmSelpaADAAlloc.h"
#include "screens/selpa_tax/SELPAMENTALHEALTH/frmSelpaMentalHealth.h"
#include "screens/selpa_tax/SPEDTAXALLOC/frmSpEdTaxAlloc.h"
#include "screens/selpa_tax/TAX/frmTax.h"
#include "screens/selpa_tax/TAXMISC/frmTaxMisc.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>

namespace tests {

namespace {

// Fits a screen whose screenDescription returns a larger description, with the form as one member,
// into the list below, whose entries must give an EntryFormDescription by value.
template <typename Screen>
entry::EntryFormDescription frameOf()
{
    return Screen::screenDescription().form;
}

// Every built screen described as field pages, by its description.
const std::vector<std::function<entry::EntryFormDescription()>> screenDescriptions{
    &screens::district::frmATT_SD::screenDescription,
    &screens::district::frmATT_SD_SUPP::entryFormDescription,
    &screens::district::frmATT_SD_BS::entryFormDescription,
    &screens::district::frmATT_SD_BAOE::entryFormDescription,
    &screens::district::frmNSS::entryFormDescription,
    &screens::district::frmMigrantCert::screenDescription,
    &screens::county::frmAICF::screenDescription,
    &screens::county::frmAttCoe::screenDescription,
    &screens::county::frmAeCoe::entryFormDescription,
    &screens::county::frmAttCoeDistFundADA::entryFormDescription,
    &screens::county::frmFosterYouthNSHS::screenDescription,
    &screens::county::frmInfantFunding::screenDescription,
    &screens::county::frmCountyTOLVERNDataAdj::entryFormDescription,
    &screens::county::frmCountyTOLVERNDataAuditAdj::entryFormDescription,
    &screens::county::frmSDTOLVERNDataAuditAdj::screenDescription,
    &screens::charter::frmCharterStatus::screenDescription,
    &screens::charter::frmAttCs::screenDescription,
    &screens::charter::frmAttCsACD::screenDescription,
    &screens::charter::frmAttCoeCs::screenDescription,
    &screens::charter::frmAttCsFundADA::screenDescription,
    &screens::charter::frmAttCsADAAllocation::entryFormDescription,
    &screens::charter::frmAttCsFundADAAllocation::entryFormDescription,
    &screens::charter::frmCS_BA::entryFormDescription,
    &frameOf<screens::charter::frmATT_CS_BG_U>,
    &screens::charter::frmCharterPhysicalLocation::entryFormDescription,
    &screens::charter::frmCharterTOLVERNDataAdj::screenDescription,
    &screens::charter::frmCharterTOLVERNDataAuditAdj::screenDescription,
    &screens::selpa_tax::frmTax::entryFormDescription,
    &screens::selpa_tax::frmTaxMisc::entryFormDescription,
    &screens::selpa_tax::frmSpEdTaxAlloc::entryFormDescription,
    &screens::selpa_tax::frmSelpaADAAlloc::entryFormDescription,
    &screens::selpa_tax::frmSelpaMentalHealth::entryFormDescription,
    &screens::selpa_tax::frmSeCostPool::entryFormDescription,
};

// Pages bound to a table of their own rather than their screen's.
const QHash<QString, QString> pageTables{
    {QStringLiteral("ctlInfantFunding_22"), QStringLiteral("InfantFundingAllocation")},
    {QStringLiteral("ctlInfantFunding_33"), QStringLiteral("InfantFundingTransfer")},
};

// Track pages whose screen keeps the figures of every track in its own row,
// each under the track's letter.
const QSet<QString> pagesByTrackLetter{QStringLiteral("ctlATT_CS_BG_U_33")};

// The class size screen's number boxes and the columns of its rows they
// store in: on the "Grades 4-8" tab the 'F' row keeps the pupils enrolled in
// the average and the full-time-equivalent teachers in the fraction.
using screens::district::frmBRL_SD_CSP_NEW;
const QString ClassSizeTable = QStringLiteral("BRL_SD_CSP_NEW");
// Members are listed, not widgets, so ownBuiltBoxes can apply them to the instance it makes. Two
// columns appear twice: AVG_CLASS_ENROLL_SIZE counts as whole only if both
// txtAVG_CLASS_ENROLL_SIZE and txt_NO_PUPILS_ENROLL have no decimal places.
const std::pair<platform::ui::GTMaskNum* frmBRL_SD_CSP_NEW::*, const char*> classSizeBoxColumns[] = {
    {&frmBRL_SD_CSP_NEW::txtAVG_CLASS_ENROLL_SIZE, "AVG_CLASS_ENROLL_SIZE"},
    {&frmBRL_SD_CSP_NEW::txt_NO_CLASSES_SIZE, "NO_CLASSES_SIZE"},
    {&frmBRL_SD_CSP_NEW::txt_FRACTION, "FRACTION_IN_SESSION"},
    {&frmBRL_SD_CSP_NEW::txt_NO_PUPILS_ENROLL, "AVG_CLASS_ENROLL_SIZE"},
    {&frmBRL_SD_CSP_NEW::txt_NO_FULLTIME_TEACHERS, "FRACTION_IN_SESSION"},
};

} // namespace

const std::vector<BuiltScreenPage>& builtScreenPages()
{
    static const std::vector<BuiltScreenPage> pages = [] {
        std::vector<BuiltScreenPage> all;
        for (const auto& describe : screenDescriptions) {
            const entry::EntryFormDescription screen = describe();
            for (const entry::EntryPageDescription& page : screen.pages) {
                // A page not bound to the screen's row is a track page, whose
                // boxes are the columns of the track table, unless it names
                // its table or its screen keeps the tracks by letter.
                const bool byTrackLetter = pagesByTrackLetter.contains(page.instanceName);
                // An entry in pageTables wins; the second argument is only the fallback. For a
                // screen with form code X, a page bound to the row or listed by track letter gives
                // X and another page gives XTrack, while ctlInfantFunding_22 gives
                // InfantFundingAllocation whether it is bound or not.
                const QString table = pageTables.value(page.instanceName,
                    page.boundToRow || byTrackLetter ? screen.formCode : screen.formCode + QStringLiteral("Track"));
                // Made without a parent, so the unique_ptr is its only owner and deletes it at the
                // end of this turn; the list has to hold the description by value to outlive it.
                const std::unique_ptr<entry::FieldGridControl> control(page.create(nullptr));
                all.push_back({screen.formCode, page.instanceName, table, control->description(), byTrackLetter});
            }
        }
        return all;
    }();
    return pages;
}

// Both conditions count: a field of a page by track letter that TrackQuantity does not contain is
// still stored once, under its own name.
QStringList BuiltScreenPage::columnsOf(const QString& field) const
{
    if (!figuresByTrackLetter || !screens::charter::TrackQuantity().contains(field))
        return {field};
    QStringList columns;
    for (const QString& letter : screens::charter::BlockGrantRows::trackLetters())
        columns << letter + field;
    return columns;
}

// A box without a known column is listed too, with the column left empty, so that a test can
// report it instead of passing over it.
const std::vector<OwnBuiltBox>& ownBuiltBoxes()
{
    static const std::vector<OwnBuiltBox> boxes = [] {
        // The screen lives only until the list is built, so the entries copy names and numbers and
        // keep no pointer to a box.
        const frmBRL_SD_CSP_NEW screen;
        std::vector<OwnBuiltBox> all;
        // findChildren searches the whole widget tree by default, so boxes nested inside other
        // widgets are found as well as direct children.
        for (const platform::ui::GTMaskNum* box : screen.findChildren<platform::ui::GTMaskNum*>()) {
            if (box == screen.txtFIND)
                continue;
            QString column;
            for (const auto& [member, stored] : classSizeBoxColumns) {
                // Compares addresses within this one instance, so the object names play no part in
                // finding the column.
                if (screen.*member == box)
                    column = QLatin1String(stored);
            }
            all.push_back({box->objectName(), ClassSizeTable, column, box->decimals()});
        }
        return all;
    }();
    return boxes;
}

// Several boxes may store in one column, and a single one with decimal places keeps it out of the
// result. A column that no number box shows is absent as well.
std::vector<std::pair<QString, QString>> wholeNumberBoxColumns()
{
    std::vector<std::pair<QString, QString>> columns;
    QHash<QString, size_t> at; // by table and column as SQLite matches them: the place in columns
    // Runs parallel to columns: whole[i] belongs to columns[i], so both must grow together.
    std::vector<bool> whole;
    const auto addBox = [&](const QString& table, const QString& column, int decimals) {
        const QString key = platform::db::foldedIdentifier(table) + QLatin1Char('.') + platform::db::foldedIdentifier(column);
        if (!at.contains(key)) {
            // The size is read before the entry is added, which makes it the index the entry is
            // about to get. Later spellings of the same name find this entry, so the first
            // spelling is the one returned.
            at.insert(key, columns.size());
            columns.emplace_back(table, column);
            whole.push_back(true);
        }
        // Can only turn true into false: boxes with 0, 2 and 0 decimal places on one column give
        // true, false, false.
        whole[at.value(key)] = whole[at.value(key)] && decimals == 0;
    };
    for (const BuiltScreenPage& page : builtScreenPages()) {
        for (const entry::FieldDescription& field : page.description.fields) {
            if (field.kind != entry::FieldKind::Number && field.kind != entry::FieldKind::Skipped)
                continue;
            for (const QString& column : page.columnsOf(field.name))
                addBox(page.table, column, field.decimals);
        }
    }
    for (const OwnBuiltBox& box : ownBuiltBoxes()) {
        if (!box.column.isEmpty())
            addBox(box.table, box.column, box.decimals);
    }
    std::vector<std::pair<QString, QString>> wholeOnly;
    // Needs a pass of its own, because a column's flag is settled only after the last box; going
    // by index keeps the order in which the columns were first met.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (whole[i])
            wholeOnly.push_back(columns[i]);
    }
    return wholeOnly;
}

} // namespace tests
