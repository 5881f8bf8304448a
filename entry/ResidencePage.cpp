#include "entry/ResidencePage.h"

#include "core/Globals.h"
#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "platform/value/Format.h"

#include <utility>

namespace entry {

namespace {

// Runs one step of a write and goes on whatever happens in it.
template <typename Step>
void quietly(Step&& step)
{
    try {
        step();
    } catch (...) {
    }
}

// The name on the open rows of the working fiscal year (school districts
// only, or county offices and school districts of school 0) whose id column
// holds the number shown; empty when there is none. Throws
// when the lookup fails.
QString lookedUpName(bool districtsOnly, const QString& select, const QString& idColumn, const QString& shownId)
{
    bool number = false;
    const qint32 id = shownId.trimmed().toInt(&number);
    if (!number)
        return QString();
    auto rows = core::gAdoUtils->getNewRecordSet(QStringLiteral("SELECT DISTINCT ") + select
            + (districtsOnly
                    ? QStringLiteral(" FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND LEA_TYPE = 3 AND FISCAL_YEAR = ? AND ")
                    : QStringLiteral(" FROM KIV_LEAS WHERE STAT_TYPE = 'OPEN' AND LEA_TYPE IN (2, 3) AND SCHOOL_ID = 0"
                                     " AND FISCAL_YEAR = ? AND "))
            + idColumn
            + QStringLiteral(" = ?"),
        {platform::Value(core::gGlobalParam.ReportYear), platform::Value(id)});
    return rows->eof() ? QString() : rows->value(1).toString();
}

} // namespace

ResidencePage::ResidencePage(
    const PageDescription& description, QWidget* parent, ResidenceLabelNames names, ResidenceLookup lookup,
    ResidencePublishing publishing)
    : FieldGridControl(description, parent)
    , m_names(std::move(names))
    , m_lookup(lookup)
    , m_publishing(publishing)
{
}

void ResidencePage::setRES_COUNTY_ID(const QString& id)
{
    quietly([&] {
        bool number = false;
        const qint32 value = id.toInt(&number);
        if (number && m_publishing == ResidencePublishing::Shared)
            core::gResCountyID = value;
    });
    quietly([&] {
        bool number = false;
        id.toInt(&number);
        setCaption(m_names.countyId, number ? platform::format(platform::Value(id.toInt()), QStringLiteral("00")) : id);
    });
    quietly([&] {
        const QString shown = caption(m_names.countyId);
        if (shown.trimmed().isEmpty())
            setCaption(m_names.countyName, QString());
        else
            setCaption(m_names.countyName,
                lookedUpName(m_lookup != ResidenceLookup::DistrictsAndCountyOffices,
                    QStringLiteral("COUNTY_ID, COUNTY_NAME"), QStringLiteral("COUNTY_ID"), shown));
    });
}

void ResidencePage::setRES_SCHOOL_DISTRICT_ID(const QString& id)
{
    quietly([&] {
        bool number = false;
        const qint32 value = id.toInt(&number);
        if (number && m_publishing == ResidencePublishing::Shared)
            core::gResSchoolDistrictID = value;
    });
    quietly([&] { setCaption(m_names.districtId, id); });
    quietly([&] {
        const QString shown = caption(m_names.districtId);
        if (shown.trimmed().isEmpty())
            setCaption(m_names.districtName, QString());
        else
            setCaption(m_names.districtName,
                lookedUpName(m_lookup == ResidenceLookup::SchoolDistricts,
                    QStringLiteral("SCHOOL_DISTRICT_ID AS district_id, SCHOOL_DISTRICT_NAME AS district"),
                    QStringLiteral("SCHOOL_DISTRICT_ID"), shown));
    });
}

std::vector<LabelDescription> ResidencePage::headingLabels(
    int countyTop, int countyIndex, int districtIndex, int districtTop, const ResidenceLabelNames& names)
{
    constexpr bool bold = true;
    return {
        {QStringLiteral("lblFields"), countyIndex, QStringLiteral("County of Residence"), {120, countyTop, 2500, 330},
            bold, Qt::AlignLeft, QStringLiteral("County of Residence:")},
        {names.countyId, -1, QString(), {3000, countyTop, 0, 330}, bold, Qt::AlignLeft, QString(), true},
        {names.countyName, -1, QString(), {4000, countyTop, 0, 330}, bold, Qt::AlignLeft, QString(), true},
        {QStringLiteral("lblFields"), districtIndex, QStringLiteral("District of Residence"),
            {120, districtTop, 2500, 330}, bold, Qt::AlignLeft, QStringLiteral("District of Residence:")},
        {names.districtId, -1, QString(), {3000, districtTop, 0, 330}, bold, Qt::AlignLeft, QString(), true},
        {names.districtName, -1, QString(), {4000, districtTop, 0, 330}, bold, Qt::AlignLeft, QString(), true},
    };
}

} // namespace entry
