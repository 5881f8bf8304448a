#include "exchange/text_import/TextImportMarks.h"

#include "platform/db/Identifier.h"

#include <QHash>

namespace exchange {

namespace {

// The check boxes of the pages, by the table they are stored in, and the
// two marks their screens write 1 into only: a county office chosen for a
// transfer, and the open enrollment question answered yes (a record
// answered no is never saved).
constexpr MarkValues Box = MarkValues::OneOrZero;
const MarkColumn Columns[] = {
    {"ADATransfer", "SelectedCOE", MarkValues::One},
    {"ATT_SD_BAOE", "OptYes", MarkValues::One},
    {"AICF", "AICFParticipation", Box},
    {"ATT_CS_BG_U", "ChkQ47", Box},
    {"AttCoeDistFundADA", "CountyCommunitySchools_Rate1", Box},
    {"AttCoeDistFundADA", "CountyCommunitySchools_Rate2", Box},
    {"AttCoeDistFundADA", "ExtYearSpEd_56366_Rate1", Box},
    {"AttCoeDistFundADA", "ExtYearSpEd_56366_Rate2", Box},
    {"AttCoeDistFundADA", "Other_Opportunity", Box},
    {"AttCoeDistFundADA", "Other_Rate1", Box},
    {"AttCoeDistFundADA", "Other_Rate2", Box},
    {"AttCoeDistFundADA", "Other_SpecializedSecondarySchools", Box},
    {"AttCoeDistFundADA", "SpEd_56366_Rate1", Box},
    {"AttCoeDistFundADA", "SpEd_56366_Rate2", Box},
    {"AttCoeDistFundADA", "SpEd_SpecialDayClass_Rate1", Box},
    {"AttCoeDistFundADA", "SpEd_SpecialDayClass_Rate2", Box},
    {"AttCoeDistFundADA", "Tuition_Rate1", Box},
    {"AttCoeDistFundADA", "Tuition_Rate2", Box},
    {"AttCsFundADA", "Other_Opportunity", Box},
    {"AttCsFundADA", "Other_SpecializedSecondarySchools", Box},
    {"AttCsFundADAAllocation", "Other_Opportunity", Box},
    {"AttCsFundADAAllocation", "Other_SpecializedSecondarySchools", Box},
    {"AttCsFundADATrack", "Other_Opportunity", Box},
    {"AttCsFundADATrack", "Other_SpecializedSecondarySchools", Box},
    {"MigrantCert", "MigrantCertification", Box},
};

QString keyOf(const QString& table, const QString& column)
{
    return platform::db::foldedIdentifier(table) + QLatin1Char('\n') + platform::db::foldedIdentifier(column);
}

} // namespace

std::span<const MarkColumn> markColumns()
{
    return Columns;
}

MarkValues markValuesOf(const QString& table, const QString& column)
{
    static const QHash<QString, MarkValues> values = [] {
        QHash<QString, MarkValues> all;
        for (const MarkColumn& mark : Columns)
            all.insert(keyOf(QLatin1String(mark.table), QLatin1String(mark.column)), mark.values);
        return all;
    }();
    return values.value(keyOf(table, column), MarkValues::Any);
}

} // namespace exchange
