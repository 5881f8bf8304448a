/*
 * Fills a page's residence heading from two id texts handed in by the screen. Each write takes
 * three steps in order: publish the id, show it in its label, then look up the name that belongs
 * to it. The steps are guarded separately, so one that throws does not stop the next. The name
 * step works from the id label and not from the argument, so it must come after the label is set.
 */
#include "entry/ResidencePage.h"

#include "core/Globals.h"
#include "core/LeaDirectory.h"
#include "core/clsMyAdoUtils.h"
#include "platform/value/Format.h"

#include <utility>

namespace entry {

namespace {

// Runs one step of a write and goes on whatever happens in it.
template <typename Step>
void quietly(Step&& step)
{
    // When a lookup throws inside the step, control leaves before setCaption is called, which is
    // how the earlier name stays on screen.
    try {
        step();
    } catch (...) {
    }
}

// The name of the open LEA (school districts only, or county offices and
// school districts of school 0) whose id column holds the number shown;
// empty when there is none. Throws when the lookup fails.
QString lookedUpName(bool districtsOnly, const QString& nameColumn, const QString& idColumn, const QString& shownId)
{
    bool number = false;
    // Leading zeros do no harm: a county label showing "07" is read back as 7, the number bound in
    // the query.
    const qint32 id = shownId.trimmed().toInt(&number);
    if (!number)
        return QString();
    // Both conditions are free of OR, so the id test can be appended with AND without brackets.
    // The column names go into the statement as text, so callers pass fixed names; only the id is
    // bound.
    const QString rows
        = districtsOnly ? QStringLiteral("LEA_TYPE = 3") : QStringLiteral("LEA_TYPE IN (2, 3) AND SCHOOL_ID = 0");
    return core::LeaDirectory::openLeaName(core::gAdoUtils->Conn(), core::gGlobalParam.ReportYear, nameColumn,
        rows + QStringLiteral(" AND ") + idColumn + QStringLiteral(" = ?"), {platform::Value(id)});
}

} // namespace

// The names must match labels in the description, because both writes find their labels by name.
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
        // "7" is shown as "07" and "123" stays "123"; text that is no number is shown unchanged.
        setCaption(m_names.countyId, number ? platform::format(platform::Value(id.toInt()), QStringLiteral("00")) : id);
    });
    quietly([&] {
        // Reading the label back keeps the name in step with the id the user sees, even if the
        // step before failed.
        const QString shown = caption(m_names.countyId);
        if (shown.trimmed().isEmpty())
            setCaption(m_names.countyName, QString());
        else
            setCaption(m_names.countyName,
                lookedUpName(m_lookup != ResidenceLookup::DistrictsAndCountyOffices,
                    QStringLiteral("COUNTY_NAME"), QStringLiteral("COUNTY_ID"), shown));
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
    // Unlike the county id, the district id is not padded.
    quietly([&] { setCaption(m_names.districtId, id); });
    quietly([&] {
        // The mixed lookup setting differs here from the county write:
        // CountyByDistrictsDistrictByBoth admits county offices for the district name, but not for
        // the county name.
        const QString shown = caption(m_names.districtId);
        if (shown.trimmed().isEmpty())
            setCaption(m_names.districtName, QString());
        else
            setCaption(m_names.districtName,
                lookedUpName(m_lookup == ResidenceLookup::SchoolDistricts,
                    QStringLiteral("SCHOOL_DISTRICT_NAME"), QStringLiteral("SCHOOL_DISTRICT_ID"), shown));
    });
}

std::vector<LabelDescription> ResidencePage::headingLabels(
    int countyTop, int countyIndex, int districtIndex, int districtTop, const ResidenceLabelNames& names)
{
    constexpr bool bold = true;
    // Captions end at 2620 twips, ids start at 3000 and names at 4000, which leaves an id 1000
    // twips before it would run into its name. The value labels have width 0 because the final
    // true, sizedToText, lets their text set it.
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
