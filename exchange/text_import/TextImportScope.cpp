/*
 * Decides whether a row of a text data file may be imported, judging by the county, district and
 * school it is keyed to. The constructor walks the LEA lists of the five kinds and fills two
 * collections: the listed LEAs, and those whose lists also show the program, together with the
 * list rows that do so. The caller then finds the LEAs still to be asked with unaskedOpening and
 * settles them with askOpening, which runs the opening tests against the database. After that,
 * refusal and screenClosedFor answer from memory through the shared answerFor, so both judge a row
 * alike.
 */
#include "exchange/text_import/TextImportScope.h"

#include "app/mainwindow/ApplicabilityTests.h"
#include "app/mainwindow/EntryScreenOpening.h"
#include "app/mainwindow/FormsStatusRows.h"
#include "app/mainwindow/LeaListQuery.h"
#include "app/mainwindow/ListedScreens.h"
#include "app/modMain.h"
#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace exchange {

using platform::Value;

namespace {

// The kinds of LEA list of the main window's LEA menu: a pair of logged-on
// group and kind that the menu does not offer has an empty list.
constexpr qint32 LeaKinds[] = {2, 3, 4, 5, 7};

// The whole number a key value holds; nothing for one that holds none (an
// empty value, a fraction, a text that is not a number), which no LEA has.
std::optional<qint64> wholeNumberOf(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Long:
        return value.toLong();
    case Value::Type::Double: {
        const double number = value.toDouble();
        // The bound lies just under 2 to the 53rd, about 9.007e15, so a whole double that passes
        // is exact and fits qint64. 12.0 gives 12, while 12.5, NaN and infinity give nothing.
        if (!std::isfinite(number) || number != std::floor(number) || std::fabs(number) > 9.0e15)
            return std::nullopt;
        return qint64(number);
    }
    case Value::Type::String: {
        bool whole = false;
        // Read in base 10, so leading zeros do no harm: " 01234 " gives 1234. A text such as
        // "51.0" is not accepted, although the double 51.0 is.
        const qint64 number = value.toString().trimmed().toLongLong(&whole);
        return whole ? std::optional(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// A part of an LEA's code as the row writes it: a whole number not below 0
// padded to the code's digits, anything else as it reads.
QString codePart(const Value& value, int digits)
{
    const std::optional<qint64> number = wholeNumberOf(value);
    // The width is a minimum: 7 at five digits becomes "00007", while a number with more digits is
    // written in full. A negative number falls through to its plain text.
    if (number && *number >= 0)
        return QStringLiteral("%1").arg(*number, digits, 10, QLatin1Char('0'));
    return value.toString();
}

// Picks out the programs whose school numbers are not looked up in the LEA directory. The flag set
// from this counts only together with m_keptAbove, so a name added here must be added to
// keepsRowsOfItsSchools as well.
bool isSelpaAllocation(const QString& formName)
{
    return formName.compare(QLatin1String("SPEDTAXALLOC"), Qt::CaseInsensitive) == 0
        || formName.compare(QLatin1String("SELPAADAALLOC"), Qt::CaseInsensitive) == 0;
}

// Whether the program is among the screens of the status pairs in the period.
bool statusPairsCover(platform::db::Connection& connection, const std::vector<app::FormsStatusPair>& pairs,
    const QString& periodText, const QString& formName)
{
    const app::SqlQuery screens = app::formsStatusScreensQuery(pairs, periodText);
    platform::db::Statement statement(connection,
        QStringLiteral("SELECT 1 FROM (") + screens.sql + QStringLiteral(") WHERE FORM_NAME = ? COLLATE NOCASE"));
    // The inner query's placeholders come first in the statement's text, so its values are bound
    // first and the program's name last.
    std::vector<Value> params = screens.params;
    params.push_back(formName);
    statement.bindAll(params);
    return statement.step();
}

} // namespace

// What the lists answer for the program, asked once per file: whether a flag
// column and category list it, and whether a set of status pairs covers it.
struct TextImportScope::ListAnswers {
    // Keyed by flag column and category joined with "|". The fiscal year, period and user group
    // can stay out of the key because they are the same throughout one construction.
    QHash<QString, bool> listed;
    std::vector<std::pair<std::vector<app::FormsStatusPair>, bool>> statusCovered;
};

QString leaCodeText(const Value& county, const Value& district, const Value& school)
{
    QString lea = codePart(county, 2) + QLatin1Char('-') + codePart(district, 5);
    // Through wholeNumberOf the number 0, the double 0.0 and the text "0" all count as school 0
    // and leave the part out. A school that is no number differs from 0 and is written as it
    // reads.
    if (!school.isNull() && !school.isEmpty() && wholeNumberOf(school) != std::optional<qint64>(0))
        lea += QLatin1Char('-') + codePart(school, 7);
    return lea;
}

bool keepsRowsOfItsSchools(const QString& formName)
{
    static const QStringList programs{QStringLiteral("NSS"), QStringLiteral("BRL_SD_CSP_NEW"),
        QStringLiteral("FOSTERYOUTHNSHS"), QStringLiteral("AICF"), QStringLiteral("SPEDTAXALLOC"),
        QStringLiteral("SELPAADAALLOC")};
    return programs.contains(formName, Qt::CaseInsensitive);
}

// Lets Lea be a key of QSet and QHash. It mixes the same three fields that operator== compares, so
// equal LEAs hash alike; a field added to Lea belongs here too.
size_t qHash(const TextImportScope::Lea& lea, size_t seed)
{
    return qHashMulti(seed, lea.county, lea.district, lea.school);
}

TextImportScope::TextImportScope(
    const core::clsGlobalParam& context, const QString& formName, platform::db::Connection& connection)
    : m_formName(formName)
    , m_logon(context)
    , m_keptAbove(keepsRowsOfItsSchools(formName))
    , m_unitSchools(isSelpaAllocation(formName))
{
    platform::db::Statement catalogue(connection,
        QStringLiteral("SELECT CHARTER, SELPA FROM OZR_MULV_FORMS WHERE FORM_NAME = ? COLLATE NOCASE"));
    catalogue.bindAll({formName});
    // Without a catalogue row m_schoolZeroOnly stays false, and rows with a school number are not
    // refused on that ground.
    if (catalogue.step()) {
        const auto offered = [&catalogue](int kind) {
            return catalogue.value(kind).toString().compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0;
        };
        // Opened only on a district's or a county office's row, and keyed under it.
        m_schoolZeroOnly = !offered(0) && !offered(1) && !app::opensOnCharterSchool(formName) && !m_keptAbove;
    }

    // Shared by the five kinds, so a question already answered for one list is not put to the
    // database again for the next. It is dropped when the constructor ends.
    ListAnswers answers;
    for (const qint32 kind : LeaKinds)
        addList(connection, context, kind, answers);

    // The same condition guards the lookup in answerFor. The two must change together, or rows
    // would be checked against a set that was not loaded.
    if (m_keptAbove && !m_unitSchools) {
        platform::db::Statement schools(connection,
            QStringLiteral("SELECT COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID FROM KIV_LEAS WHERE FISCAL_YEAR = ? "
                           "AND STAT_TYPE = 'OPEN' AND LEA_TYPE = 4"));
        schools.bindAll({context.ReportYear});
        while (schools.step())
            m_schools.insert({schools.value(0).toLong(), schools.value(1).toLong(), schools.value(2).toLong()});
    }
}

void TextImportScope::addList(platform::db::Connection& connection, const core::clsGlobalParam& context,
    qint32 kind, ListAnswers& answers)
{
    // The list query is wrapped so that its columns come in the fixed order in which the loop
    // reads them by index.
    const app::SqlQuery query = app::leaListQuery(connection,
        app::leaListScopeOf(context, kind, context.LogonCountyID, context.LogonDistrictID, context.lnglogonSchool));
    platform::db::Statement leas(connection,
        QStringLiteral("SELECT COUNTY_ID, DISTRICT_ID, SCHOOL_ID, DISTRICT_TYPE, SELPA_AU_REGION, SELPA_ID FROM (")
            + query.sql + QLatin1Char(')'));
    leas.bindAll(query.params);
    std::vector<app::LeaListRow> rows;
    while (leas.step()) {
        // The texts as the list's grid shows them: these columns have no format.
        rows.push_back({kind, qint32(leas.value(0).toLong()), qint32(leas.value(1).toLong()),
            qint32(leas.value(2).toLong()), leas.value(3).toString(),
            {leas.value(1).toString(), leas.value(4).toString(), leas.value(5).toString()}});
    }

    // The listed screen codes are searched for the upper-case name, while the status pair query
    // gets m_formName as it stands and compares without regard to case.
    const QString program = m_formName.toUpper();
    const QString periodText = app::modMain::periodText(context.ReportPeriod);
    for (const app::LeaListRow& row : rows) {
        const Lea lea{row.county, row.district, row.school};
        // Entered before the program is tested, so that an LEA whose lists do not show the program
        // is answered NotListed and not Outside.
        m_listed.insert(lea);
        // The list shows only screens with a status row at the LEA, which
        // the main window adds for the logged-on group's pairs there.
        const std::vector<app::FormsStatusPair> pairs = app::formsStatusPairs(connection, context.LogonUserGroup,
            kind == 4, context.ReportYear, qint32(lea.county), qint32(lea.district), qint32(lea.school));
        auto& statusCovered = answers.statusCovered;
        // LEAs with equal status pairs share one answer: a hundred districts with the same pairs
        // cost one query. The pairs are compared by value, one set after another.
        auto covered = std::find_if(statusCovered.begin(), statusCovered.end(),
            [&pairs](const auto& answer) { return answer.first == pairs; });
        if (covered == statusCovered.end()) {
            // insert returns the place of the new entry. The old iterator cannot be used further,
            // since the vector may have moved its contents.
            covered = statusCovered.insert(
                statusCovered.end(), {pairs, statusPairsCover(connection, pairs, periodText, m_formName)});
        }
        if (!covered->second)
            continue;
        std::optional<qint32> charterType;
        // Left empty for a list that does not depend on the charter type, which saves a read per
        // LEA.
        if (app::listReadsCharterType(kind, context.LogonUserGroup))
            charterType = app::charterTypeOf(connection, context.ReportYear, qint32(lea.county), qint32(lea.district),
                qint32(lea.school));
        const app::KindScreenList screens
            = app::kindScreenList(kind, context.LogonUserGroup, qint32(lea.district), charterType);
        const QString key = screens.flagColumn + QLatin1Char('|') + screens.category;
        auto answer = answers.listed.constFind(key);
        if (answer == answers.listed.constEnd()) {
            app::ListedScreensFilter filter;
            filter.flagColumn = screens.flagColumn;
            filter.category = screens.category;
            filter.correctedP2 = core::gPeriodMode == QLatin1String("PY_P2");
            filter.logonUserGroup = context.LogonUserGroup;
            filter.reportYear = context.ReportYear;
            filter.periodText = periodText;
            answer = answers.listed.insert(key, app::listedScreenCodes(connection, filter).contains(program));
        }
        // The first row creates the Offer as Unasked. An LEA shown by two kinds of list gathers a
        // row from each, and askOpening tries them in turn.
        if (*answer)
            m_offering[lea].rows.push_back(row);
    }
}

std::optional<TextImportScope::Lea> TextImportScope::rowLeaOf(
    const Value& county, const Value& district, const Value& school) const
{
    const std::optional<qint64> countyId = wholeNumberOf(county);
    const std::optional<qint64> districtId = wholeNumberOf(district);
    // A program without a school column is kept by the district itself.
    const std::optional<qint64> schoolId = school.isNull() ? std::optional<qint64>(0) : wholeNumberOf(school);
    // One part that is no whole number leaves the row without an LEA, which answerFor turns into
    // Outside.
    if (!countyId || !districtId || !schoolId)
        return std::nullopt;
    return Lea{*countyId, *districtId, *schoolId};
}

TextImportScope::Lea TextImportScope::openingOf(const Lea& row) const
{
    // For a program kept above, a row of 51-61040-5130121 opens at 51-61040 with school 0; for
    // others the row's own LEA is looked up.
    return m_keptAbove ? Lea{row.county, row.district, 0} : row;
}

std::optional<TextImportScope::Lea> TextImportScope::unaskedOpening(
    const Value& county, const Value& district, const Value& school) const
{
    const std::optional<Lea> row = rowLeaOf(county, district, school);
    if (!row)
        return std::nullopt;
    const Lea opening = openingOf(*row);
    const auto offer = m_offering.constFind(opening);
    // An LEA already settled gives nothing, so a caller that goes through all rows asks once for
    // each opening LEA, however many rows share it.
    if (offer == m_offering.constEnd() || offer->screen != Offer::Screen::Unasked)
        return std::nullopt;
    return opening;
}

bool TextImportScope::screenClosedFor(const Value& county, const Value& district, const Value& school) const
{
    return answerFor(county, district, school) == Answer::ScreenClosed;
}

// Writes the answer into m_offering without a lock, so it must not run while other threads are
// asking about rows.
void TextImportScope::askOpening(platform::db::Connection& connection, const Lea& lea)
{
    const auto offer = m_offering.find(lea);
    if (offer == m_offering.end() || offer->screen != Offer::Screen::Unasked)
        return;
    const QString code = m_formName.toUpper();
    bool opens = false;
    for (const app::LeaListRow& row : offer->rows) {
        // Each list row starts from a fresh context made from m_logon, so values read for one row
        // do not carry over to the next. The directory values are filled in before the context
        // goes to the tests.
        core::clsGlobalParam context = app::contextAtListRow(m_logon, row);
        app::readDistrictDirectoryValues(connection, context);
        app::ApplicabilityTests tests([&connection]() -> platform::db::Connection& { return connection; }, context,
            app::ApplicabilityTests::Failures::Thrown);
        const app::OpeningVerdict verdict = app::testEntryScreen(connection, context, tests, code, row.texts);
        // What the user has entered (the Annual small-school test's figures,
        // a filled Charter Status) decides no row, nor does the table's silence.
        if (!verdict.known || verdict.applicable || verdict.smallSchoolRefused) {
            opens = true;
            break;
        }
    }
    // Closed needs a refusal from every gathered row: if the first list's row refuses and the
    // second's opens, the LEA is Opens.
    offer->screen = opens ? Offer::Screen::Opens : Offer::Screen::Closed;
}

TextImportScope::Answer TextImportScope::answerFor(const Value& county, const Value& district, const Value& school) const
{
    const std::optional<Lea> row = rowLeaOf(county, district, school);
    if (!row)
        return Answer::Outside;
    // Tested ahead of the lists, so a row with a school number gets this reason even when its LEA
    // is in none of them.
    if (m_schoolZeroOnly && row->school != 0)
        return Answer::NotAtSchoolZero;
    const Lea opening = openingOf(*row);
    const auto offer = m_offering.constFind(opening);
    if (offer != m_offering.constEnd()) {
        // The district being offered is not enough for a row with a school: an unknown or closed
        // school is answered Outside. School 0 is the district's own row and needs no lookup.
        if (m_keptAbove && !m_unitSchools && row->school != 0 && !m_schools.contains(*row))
            return Answer::Outside;
        switch (offer->screen) {
        case Offer::Screen::Opens:
            return Answer::Taken;
        case Offer::Screen::Closed:
            return Answer::ScreenClosed;
        case Offer::Screen::Unasked:
            return Answer::Unasked;
        }
    }
    return m_listed.contains(opening) ? Answer::NotListed : Answer::Outside;
}

std::optional<QString> TextImportScope::refusal(const Value& county, const Value& district, const Value& school) const
{
    // Formatted only for a row refused: most rows come in.
    const auto openingCode = [&] { return leaCodeText(county, district, m_keptAbove ? Value(0) : school); };
    // The reasons about the program name the opening LEA, which for a program kept above is the
    // code without its school part; the other two name the row's own LEA.
    switch (answerFor(county, district, school)) {
    case Answer::Taken:
        return std::nullopt;
    case Answer::NotAtSchoolZero:
        // Both values go into a single arg call, which fills the places in one pass, so a key text
        // that happens to contain "%2" is shown as written.
        return QStringLiteral("the row is of LEA %1, but %2 keeps every row under the district or county office "
                              "itself, at school 0")
            .arg(leaCodeText(county, district, school), m_formName);
    case Answer::ScreenClosed:
        return QStringLiteral("%1 is not applicable for LEA %2").arg(m_formName, openingCode());
    case Answer::Unasked:
        // Never taken unasked: the import asks before it checks the rows.
        return QStringLiteral("whether %1 opens at LEA %2 was not asked").arg(m_formName, openingCode());
    case Answer::NotListed:
        return QStringLiteral("%1 is not a program of LEA %2 for the logged-on user").arg(m_formName, openingCode());
    case Answer::Outside:
        break;
    }
    // Also reached by rows whose keys are no whole numbers; a county "abc" with district 61040 is
    // shown as "abc-61040".
    return QStringLiteral("the row is of LEA %1, which is outside the LEAs of the logged-on user")
        .arg(leaCodeText(county, district, school));
}

} // namespace exchange
