// The check of a certified data file before its import: it opens, its tables
// are ones the import knows, with the local tables' columns declared as they
// declare them, every value is one a local save could have stored in its
// column, and every row the import may copy lies in the working year
// and period and in the user's scope; the status rows also match the
// correction mode.

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "entry/SharedConnection.h"
#include "core/AmountBounds.h"
#include "exchange/CodeColumns.h"
#include "exchange/import/CertifiedImport.h"
#include "exchange/import/CheckedFileCopy.h"
#include "exchange/import/FileIntegrityCheck.h"
#include "exchange/import/ImportTables.h"
#include "exchange/PrivateWorkFolder.h"
#include "exchange/SelpaRegionLeas.h"
#include "exchange/text_import/TextImportCheck.h"
#include "platform/db/Catalog.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/RowTestFunctions.h"
#include "platform/db/Statement.h"
#include "platform/db/TransactionGuard.h"
#include "platform/seal/PasswordSeal.h"
#include "platform/settings/Settings.h"
#include "platform/value/QuotedValue.h"

#include <QHash>
#include <QSet>

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace exchange {

namespace {

using platform::quotedText;
using platform::Value;
using platform::db::quoteIdentifier;

constexpr qint32 AnyForm = -1;

QSet<QString> valueList(platform::db::Connection& local, const QString& sql, const std::vector<Value>& params)
{
    QSet<QString> values;
    platform::db::Statement statement(local, sql);
    statement.bindAll(params);
    while (statement.step())
        values.insert(statement.value(0).toString());
    return values;
}

// Which LEAs the logged-on user may bring in, by user group; a form number
// of AnyForm asks whether some form of the LEA may come.
class LeaScope {
public:
    LeaScope(platform::db::Connection& local, const core::clsGlobalParam& GParam)
        : m_group(core::gGlobalParam.LogonUserGroup)
        , m_county(GParam.CountyID)
        , m_district(GParam.DistrictID)
        , m_school(GParam.SchoolId)
    {
        const qint32 year = core::gGlobalParam.ReportYear;
        switch (m_group) {
        case 2: {
            m_adminRegion = !local
                                 .scalar(QStringLiteral(
                                             "SELECT 1 FROM KIV_LEAS WHERE FISCAL_YEAR = ? AND STAT_TYPE = 'OPEN' "
                                             "AND LEA_TYPE IN (3, 2, 5) AND AU_COUNTY = ? "
                                             "AND SELPA_AU_REGION IS NOT NULL AND SELPA_DISTRICTREGION IS NOT NULL"),
                                         {year, m_county})
                                 .isNull();
            if (m_adminRegion)
                m_foreignDistricts = valueList(local,
                    QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM KIV_LEAS WHERE COUNTY_ID = ? AND AU_COUNTY <> ? "
                                   "AND FISCAL_YEAR = ? AND LEA_TYPE = 3 AND STAT_TYPE = 'OPEN'"),
                    {m_county, m_county, year});
            m_servedCounties = valueList(local,
                QStringLiteral("SELECT COUNTY_ID FROM KIV_LEAS WHERE AU_COUNTY = ? AND FISCAL_YEAR = ? "
                               "AND LEA_TYPE IN (2, 3, 5) AND STAT_TYPE = 'OPEN'"),
                {m_county, year});
            break;
        }
        case 3:
            if (core::gGlobalParam.bSelpaAu) {
                m_selpaDistrict = true;
                m_region = SelpaRegionLeas::administeredBy(local, m_district, GParam.AURegion);
            } else {
                m_charterSupplement = !local
                                           .scalar(QStringLiteral(
                                                       "SELECT 1 FROM KIV_LEAS WHERE COUNTY_ID = ? "
                                                       "AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 4 "
                                                       "AND CS_BA_CHARTER_FILL_BY_DIST <> 0"),
                                                   {m_county, m_district})
                                           .isNull();
                if (m_charterSupplement) {
                    const Value office = local.scalar(
                        QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM KIV_LEAS WHERE COUNTY_ID = ? AND LEA_TYPE = 2"),
                        {m_county});
                    if (!office.isNull())
                        m_officeDistrict = office.toLong();
                }
            }
            break;
        case 5:
            m_region = SelpaRegionLeas::ofRegion(local, GParam.AURegion);
            break;
        default:
            break;
        }
    }

    bool charterSupplement() const { return m_charterSupplement; }

    bool allows(qint32 county, qint32 district, qint32 school, qint32 formNo) const
    {
        const bool anyForm = formNo == AnyForm;
        const bool selpaForm = anyForm || isSelpaProgram(formNo);
        switch (m_group) {
        case 2:
            if (county != m_county)
                return selpaForm && m_servedCounties.contains(QString::number(county));
            if (anyForm || !isSelpaProgram(formNo))
                return true;
            return m_adminRegion ? !m_foreignDistricts.contains(QString::number(district)) : district == m_district;
        case 3:
            if (district == m_district && county == m_county)
                return true;
            if (m_selpaDistrict)
                return selpaForm && m_region.contains(district, school);
            return m_charterSupplement && m_officeDistrict && district == *m_officeDistrict && county == m_county
                && (anyForm || formNo == 50);
        case 4:
            return school == m_school && county == m_county;
        case 7:
            return county == m_county && (anyForm || formNo == 29);
        case 5:
            if (!selpaForm)
                return false;
            if (district == m_district)
                return school == m_school && county == m_county;
            return m_region.contains(district, school);
        default:
            // Scope lists deny by default: a user group without one brings nothing.
            return false;
        }
    }

private:
    qint32 m_group;
    qint32 m_county;
    qint32 m_district;
    qint32 m_school;
    bool m_adminRegion = false;
    bool m_selpaDistrict = false;
    bool m_charterSupplement = false;
    std::optional<qint32> m_officeDistrict;
    QSet<QString> m_foreignDistricts;
    QSet<QString> m_servedCounties;
    SelpaRegionLeas m_region;
};

// Form numbers of the catalogue by the tables their rows live in (upper case).
QHash<QString, qint32> formNumbersByTable(platform::db::Connection& local)
{
    QHash<QString, qint32> numbers;
    platform::db::Statement statement(
        local, QStringLiteral("SELECT FORM_NAME, FORM_NO FROM OZR_MULV_FORMS WHERE FORM_NAME IS NOT NULL"));
    while (statement.step()) {
        const QString form = statement.value(0).toString();
        const qint32 number = statement.value(1).toLong();
        numbers.insert(form.toUpper(), number);
        numbers.insert(importMainTable(form).toUpper(), number);
        for (const QString& further : importFurtherTables(form))
            numbers.insert(further.toUpper(), number);
    }
    return numbers;
}

// The tables of the file whose rows the import may copy.
QStringList copiedTables(platform::db::Connection& file, platform::db::Connection& local)
{
    platform::db::Catalog fileCatalog(file);
    platform::db::Catalog localCatalog(local);
    QStringList tables;
    for (const platform::db::TableInfo& info : fileCatalog.tables()) {
        if (info.kind == platform::db::TableKind::Table && !isReferenceCopy(info.name)
            && localCatalog.hasTable(info.name, platform::db::TableKind::Table))
            tables << info.name;
    }
    return tables;
}

// The tables the file's groups write: the status and file information rows,
// and the main and further tables of every program the file names.
QSet<QString> groupTables(platform::db::Connection& file)
{
    QSet<QString> tables = {QStringLiteral("LEA_FORMS_STATUS"), QStringLiteral("EXPORT_FILE_INFO")};
    platform::db::Statement forms(file, QStringLiteral("SELECT DISTINCT FORM_GROUP_NAME FROM EXPORT_FILE_INFO"));
    while (forms.step()) {
        const QString form = forms.value(0).toString();
        tables.insert(importMainTable(form).toUpper());
        for (const QString& further : importFurtherTables(form))
            tables.insert(further.toUpper());
    }
    return tables;
}

// Whether a file's table has the local table's columns, each declared as
// the local one. The names as SQLite matches them: a name that differs from
// the local one beyond the case of its ASCII letters is another column. The
// declarations decide what the check and the import compare on the file's
// table and what it may hold: SQLite compares a column's values by the
// collation of its declaration and reads them by its type, and the primary
// key keeps one row per key. An exported file copies the local tables.
bool declaredAsLocally(
    const std::vector<platform::db::ColumnInfo>& fileColumns, const std::vector<platform::db::ColumnInfo>& localColumns)
{
    if (fileColumns.size() != localColumns.size())
        return false;
    QHash<QString, const platform::db::ColumnInfo*> local;
    for (const platform::db::ColumnInfo& column : localColumns)
        local.insert(platform::db::foldedIdentifier(column.name), &column);
    for (const platform::db::ColumnInfo& column : fileColumns) {
        const platform::db::ColumnInfo* own = local.value(platform::db::foldedIdentifier(column.name));
        if (!own || column.declaredType != own->declaredType
            || column.collation.compare(own->collation, Qt::CaseInsensitive) != 0 || column.nullable != own->nullable
            || column.generated != own->generated || column.primaryKeyOrder != own->primaryKeyOrder)
            return false;
    }
    return true;
}

QString leaText(const Value& county, const Value& district, const Value& school)
{
    return QStringLiteral("%1-%2-%3").arg(county.toString(), district.toString(), school.toString());
}

// The county office's SELPA allocation tables keep the SELPA unit a row is
// for in SCHOOL_ID and RES_SCHOOL_DISTRICT_ID: the row belongs to the
// district's own LEA (school 0), and the unit is an LEA of the county.
bool isSelpaUnitTable(const QString& upper)
{
    return upper == QLatin1String("SELPAADAALLOC") || upper == QLatin1String("SPEDTAXALLOC");
}

// Whether a text is how a whole number of 32 bits is written (so that it
// equals the text of a file's number exactly when the numbers are equal).
std::optional<qint32> wholeNumberOf(const QString& text)
{
    bool ok = false;
    const qint32 number = text.toInt(&ok);
    if (!ok || QString::number(number) != text)
        return std::nullopt;
    return number;
}

// The whole number of 32 bits a directory id read as an integer or as its
// text is written as (an integer beyond 32 bits comes as a Double).
std::optional<qint32> directoryNumber(const Value& id)
{
    if (id.type() == Value::Type::Long)
        return id.toLong();
    if (id.type() == Value::Type::String)
        return wholeNumberOf(id.toString());
    return std::nullopt;
}

// An LEA of the directory by its numbers.
struct LeaKey {
    qint32 county;
    qint32 district;
    qint32 school;
    bool operator==(const LeaKey&) const = default;
};

size_t qHash(const LeaKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.county, key.district, key.school);
}

// What the scope test of a table's rows checks beside the scope (the fifth
// argument of in_import_scope).
enum class ScopeTest : qint32 {
    ScopeOnly = 0,             // rows of a table outside the file's groups
    ScopeAndDirectory = 1,     // a group's rows: also an LEA of the directory
    SelpaUnitScopeOnly = 2,    // SELPA unit rows outside the groups: the scope of the district's own LEA
    SelpaUnitAndDirectory = 3, // a group's SELPA unit rows: also the LEA and the unit in the directory
};

// For the one query per table that finds whether any row needs the walk: the
// form numbers of the file's group names as a temporary table of the file's
// connection, and the SQL function
//     in_import_scope(county, district, school, form number, test [, unit's district])
// that is 1 exactly where every argument is a whole number of 32 bits and the
// walk over the rows lets the row pass (the scope's allows() and the LEA
// directory of the year); both go when the check of the scope ends. One call
// per row costs far less than the same test as SQL expressions and lookups.
class ScopeLists {
public:
    ScopeLists(platform::db::Connection& file, platform::db::Connection& local, const LeaScope& scope,
        const QHash<QString, qint32>& formNumbers)
        : m_file(file)
    {
        // The directory's LEAs of the year whose ids are written as whole
        // numbers (the key texts of the others cannot be those of a file's
        // numbers). An integer id comes as itself, any other as its text.
        {
            const auto id = [](const char* column) {
                return QStringLiteral("CASE WHEN typeof(%1) = 'integer' THEN %1 ELSE CAST(%1 AS TEXT) END")
                    .arg(QLatin1String(column));
            };
            platform::db::Statement leas(local,
                QStringLiteral("SELECT %1, %2, %3 FROM KIV_LEAS WHERE FISCAL_YEAR = ?")
                    .arg(id("COUNTY_ID"), id("SCHOOL_DISTRICT_ID"), id("SCHOOL_ID")));
            leas.bindAll({core::gGlobalParam.ReportYear});
            while (leas.step()) {
                const auto county = directoryNumber(leas.value(0));
                const auto district = directoryNumber(leas.value(1));
                const auto school = directoryNumber(leas.value(2));
                if (county && district && school)
                    m_directory.insert(LeaKey{*county, *district, *school});
            }
        }
        m_test = std::make_unique<platform::db::WholeNumberRowTest>(m_file, "in_import_scope",
            [&scope, this](const std::int32_t* values, int count) { return passes(scope, values, count); });

        // One transaction for the list's rows (the temporary table is not
        // part of the file).
        platform::db::TransactionGuard filling(m_file);
        // The form number of every name of the file's groups, as the walk over
        // the rows finds it (AnyForm for a name of no form).
        create("import_scope_forms", "v TEXT PRIMARY KEY, n INTEGER");
        platform::db::Statement names(m_file,
            QStringLiteral("SELECT DISTINCT FORM_GROUP_NAME COLLATE BINARY FROM EXPORT_FILE_INFO WHERE typeof(FORM_GROUP_NAME) = 'text'"));
        platform::db::Statement insert(m_file, QStringLiteral("INSERT OR IGNORE INTO temp.import_scope_forms (v, n) VALUES (?, ?)"));
        while (names.step()) {
            const QString name = names.value(0).toString();
            insert.bindAll({name, formNumbers.value(name.toUpper(), AnyForm)});
            insert.step();
            insert.reset();
        }
        m_nullFormName = formNumbers.value(QString(), AnyForm);
        filling.commit();
    }
    ~ScopeLists()
    {
        for (const char* table : m_created) {
            try {
                m_file.execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + QLatin1String(table));
            } catch (const std::exception&) {
                // the connection goes with a refused file; nothing else reads the list
            }
        }
    }
    ScopeLists(const ScopeLists&) = delete;
    ScopeLists& operator=(const ScopeLists&) = delete;

    // The form number the walk finds for a group name that is null.
    qint32 nullFormName() const { return m_nullFormName; }

private:
    // The walk's test of one row (see walkScopeRows), on its numbers.
    bool passes(const LeaScope& scope, const std::int32_t* values, int count) const
    {
        if (count < 5)
            return false;
        const qint32 county = values[0];
        const qint32 district = values[1];
        const qint32 school = values[2];
        const auto test = static_cast<ScopeTest>(values[4]);
        const bool unitRows = test == ScopeTest::SelpaUnitScopeOnly || test == ScopeTest::SelpaUnitAndDirectory;
        if (!scope.allows(county, district, unitRows ? 0 : school, values[3]))
            return false;
        switch (test) {
        case ScopeTest::ScopeOnly:
        case ScopeTest::SelpaUnitScopeOnly:
            return true;
        case ScopeTest::ScopeAndDirectory:
            return m_directory.contains(LeaKey{county, district, school});
        case ScopeTest::SelpaUnitAndDirectory:
            return count >= 6 && m_directory.contains(LeaKey{county, district, 0})
                && m_directory.contains(LeaKey{county, values[5], school});
        }
        return false;
    }

    void create(const char* table, const char* columns)
    {
        m_file.execute(QStringLiteral("DROP TABLE IF EXISTS temp.") + QLatin1String(table));
        m_file.execute(QStringLiteral("CREATE TEMP TABLE %1 (%2)").arg(QLatin1String(table), QLatin1String(columns)));
        m_created.push_back(table);
    }

    platform::db::Connection& m_file;
    std::vector<const char*> m_created;
    QSet<LeaKey> m_directory;
    std::unique_ptr<platform::db::WholeNumberRowTest> m_test;
    qint32 m_nullFormName = AnyForm;
};

// Whether any row of a table may be outside the scope or, in a group's
// table, the directory: one query against the file and the lists.
bool anyRowOutsideScope(platform::db::Connection& file, const QString& table, const QHash<QString, qint32>& formNumbers,
    const ScopeLists& lists, bool groupTable)
{
    const QString upper = table.toUpper();
    QString from = quoteIdentifier(table) + QStringLiteral(" AS t");
    QStringList passes;
    QString formNo = QString::number(isCertifiedFileTable(table) ? AnyForm : formNumbers.value(upper, AnyForm));
    if (upper == QLatin1String("LEA_FORMS_STATUS")) {
        formNo = QStringLiteral("t.FORM_NO");
    } else if (upper == QLatin1String("EXPORT_FILE_INFO")) {
        // A name that is neither a text nor null is read as its text by the walk.
        passes << QStringLiteral("(typeof(t.FORM_GROUP_NAME) IN ('text', 'null'))");
        from += QStringLiteral(" LEFT JOIN temp.import_scope_forms AS f ON f.v = t.FORM_GROUP_NAME COLLATE BINARY");
        formNo = QStringLiteral("(CASE WHEN t.FORM_GROUP_NAME IS NULL THEN %1 ELSE coalesce(f.n, -1) END)")
                     .arg(lists.nullFormName());
    }
    ScopeTest test = groupTable ? ScopeTest::ScopeAndDirectory : ScopeTest::ScopeOnly;
    if (isSelpaUnitTable(upper))
        test = groupTable ? ScopeTest::SelpaUnitAndDirectory : ScopeTest::SelpaUnitScopeOnly;
    QString arguments = QStringLiteral("t.COUNTY_ID, t.SCHOOL_DISTRICT_ID, t.SCHOOL_ID, %1, %2")
                            .arg(formNo, QString::number(static_cast<qint32>(test)));
    if (test == ScopeTest::SelpaUnitAndDirectory)
        arguments += QStringLiteral(", t.RES_SCHOOL_DISTRICT_ID");
    passes.prepend(QStringLiteral("in_import_scope(%1)").arg(arguments));
    return !file.scalar(QStringLiteral("SELECT 1 FROM ") + from + QStringLiteral(" WHERE NOT coalesce((")
                   + passes.join(QStringLiteral(" AND ")) + QStringLiteral("), 0) LIMIT 1"))
                .isNull();
}

// The rows of a table one by one: the refusal of the first row of a group's
// table outside the scope or the directory; rows of other tables outside the
// scope are taken out of the private copy, with a log line.
std::optional<QString> walkScopeRows(platform::db::Connection& file, const QString& table, const LeaScope& scope,
    const QHash<QString, qint32>& formNumbers, bool groupTable, const QSet<QString>& directory, QStringList& passedOverLines)
{
    const QString upper = table.toUpper();
    std::vector<Value> passedOver; // rowids of rows outside the scope, in tables outside the groups'
    QString formColumn;
    if (upper == QLatin1String("LEA_FORMS_STATUS"))
        formColumn = QStringLiteral(", FORM_NO");
    else if (upper == QLatin1String("EXPORT_FILE_INFO"))
        formColumn = QStringLiteral(", FORM_GROUP_NAME");
    const bool unitRows = isSelpaUnitTable(upper);
    if (unitRows)
        formColumn = QStringLiteral(", RES_SCHOOL_DISTRICT_ID");
    platform::db::Statement rows(file,
        QStringLiteral("SELECT COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, rowid") + formColumn + QStringLiteral(" FROM ")
            + quoteIdentifier(table));
    while (rows.step()) {
        const Value school = unitRows ? Value(0) : rows.value(2);
        qint32 formNo = formNumbers.value(upper, AnyForm);
        if (upper == QLatin1String("LEA_FORMS_STATUS"))
            formNo = rows.value(4).toLong();
        else if (upper == QLatin1String("EXPORT_FILE_INFO"))
            formNo = formNumbers.value(rows.value(4).toString().toUpper(), AnyForm);
        if (isCertifiedFileTable(table) && upper != QLatin1String("LEA_FORMS_STATUS")
            && upper != QLatin1String("EXPORT_FILE_INFO"))
            formNo = AnyForm;
        const bool allowed = scope.allows(rows.value(0).toLong(), rows.value(1).toLong(), school.toLong(), formNo);
        if (!groupTable) {
            if (!allowed)
                passedOver.push_back(rows.value(3));
            continue;
        }
        if (!allowed)
            return (QStringLiteral("Table %1 holds a row of an LEA outside the user's scope").arg(table));
        const QString lea = leaText(rows.value(0), rows.value(1), school);
        if (!directory.contains(lea))
            return (QStringLiteral("Table %1 holds a row of LEA %2, which the LEA directory of the year does not hold")
                              .arg(table, lea));
        if (unitRows) {
            const QString unit = leaText(rows.value(0), rows.value(4), rows.value(2));
            if (!directory.contains(unit))
                return (
                    QStringLiteral("Table %1 holds a row of SELPA unit %2, which the LEA directory of the year does not hold")
                        .arg(table, unit));
        }
    }
    for (const Value& rowid : passedOver)
        file.execute(QStringLiteral("DELETE FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE rowid = ?"), {rowid});
    if (!passedOver.empty()) {
        passedOverLines << QStringLiteral("%1 row(s) of %2 of LEAs outside the user's scope were passed over.")
                            .arg(passedOver.size())
                            .arg(table);
    }
    return std::nullopt;
}

// The test a value of a local column must pass: a letter of values_pass
// (see RowTestFunctions) by the column's type, or BoundedAmount for an
// amount, held to its column's bound; none for a column of no declared type.
// A code column (codeColumnRange) is tested as a Code instead.
constexpr char BoundedAmount = 'b';
constexpr char Code = 'c';

std::optional<char> valueTestOf(const platform::db::ColumnInfo& column)
{
    switch (column.type) {
    case platform::db::FieldType::Long:
    case platform::db::FieldType::Boolean:
        return 'w';
    case platform::db::FieldType::Double:
        return core::isAmountColumn(column) ? BoundedAmount : 'n';
    case platform::db::FieldType::Text:
        return 's';
    case platform::db::FieldType::Date:
        return 'D';
    case platform::db::FieldType::Variant:
        break;
    }
    return std::nullopt;
}

struct ColumnValueTest {
    QString column;
    char test;
    qsizetype bound = 0; // of a BoundedAmount: the most characters of its whole part
    CodeRange codes{};   // of a Code: null or a whole number within them
};

// An SQL condition true for a row where any of the columns holds a value
// that fails its test; each call tests as many values as it takes, the
// amounts one call for each bound, and each code column is a condition of
// its own.
QString failingValues(const std::vector<ColumnValueTest>& tests)
{
    QString letters;
    QStringList tested;
    std::map<qsizetype, QStringList> bounded;
    QStringList fails;
    for (const ColumnValueTest& test : tests) {
        if (test.test == BoundedAmount) {
            bounded[test.bound] << quoteIdentifier(test.column);
        } else if (test.test == Code) {
            fails << QStringLiteral("NOT (%1 IS NULL OR (typeof(%1) = 'integer' AND %1 BETWEEN %2 AND %3))")
                         .arg(quoteIdentifier(test.column))
                         .arg(test.codes.least)
                         .arg(test.codes.most);
        } else {
            letters += QLatin1Char(test.test);
            tested << quoteIdentifier(test.column);
        }
    }
    const qsizetype perCall = platform::db::RowTestMostArguments - 1;
    for (qsizetype i = 0; i < tested.size(); i += perCall) {
        fails << QStringLiteral("NOT values_pass('%1', %2)")
                     .arg(letters.mid(i, perCall), tested.mid(i, perCall).join(QStringLiteral(", ")));
    }
    for (const auto& [bound, columns] : bounded) {
        for (qsizetype i = 0; i < columns.size(); i += perCall) {
            fails << QStringLiteral("NOT amounts_within(%1, %2)")
                         .arg(bound)
                         .arg(columns.mid(i, perCall).join(QStringLiteral(", ")));
        }
    }
    return fails.join(QStringLiteral(" OR "));
}

} // namespace

bool CertifiedImport::refuse(const QString& why)
{
    m_reason = why;
    return false;
}

bool CertifiedImport::bDatabaseValid(const QString& strDataFile)
{
    m_reason.clear();
    m_file.reset();
    m_folder.reset();
    mbCsBaRewritten = false;
    // The decrypted copy lives in a private folder of the installation; what
    // an interrupted import left there goes first.
    try {
        const QString work = importWorkFolder(core::programFolder() + QStringLiteral("/Import"));
        removeStaleWork(work);
        m_folder = std::make_unique<QTemporaryDir>(work + QStringLiteral("/certified-XXXXXX"));
    } catch (const std::exception&) {
        m_folder.reset();
    }
    if (!m_folder || !m_folder->isValid())
        return refuse(QStringLiteral("No private folder for the file's copy"));
    const QString plain = m_folder->filePath(QStringLiteral("certified.db"));
    const QString password
        = platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("CertifiedFilePassword"));
    const platform::seal::OpenResult opened = platform::seal::openFile(strDataFile, plain, password);
    if (opened != platform::seal::OpenResult::Opened)
        return refuse(platform::seal::describe(opened));
    // The check reads a table's rows and the import may read the same rows
    // through an index: a file whose indexes hold other rows than their
    // tables (or that is damaged otherwise) is refused, whatever else the
    // check finds. SQLite's integrity check runs beside the other checks,
    // which read the file on their own connection.
    std::optional<FileIntegrityCheck> integrity;
    try {
        m_file = std::make_unique<platform::db::Connection>();
        openCheckedCopy(*m_file, plain);
        integrity.emplace(plain);
        // The copy goes when the import ends (an interrupted one's at the
        // next): its changes are never flushed to the disk.
        m_file->execute(QStringLiteral("PRAGMA synchronous = OFF"));
        platform::db::addRowTestFunctions(*m_file);
        m_passedOver.clear();
        m_copiedTables.reset();
        m_groupTables.reset();
        bool valid = checkTables() && checkValueTypes() && checkYearAndPeriod() && checkScope() && checkCorrectionMode();
        m_copiedTables.reset();
        m_groupTables.reset();
        if (!integrity->sound())
            valid = refuse(QStringLiteral("The file is damaged"));
        if (!valid)
            m_file.reset();
        return valid;
    } catch (const std::exception& failure) {
        // Whatever makes the check fail refuses the file.
        m_copiedTables.reset();
        m_groupTables.reset();
        m_file.reset();
        if (integrity && !integrity->sound())
            return refuse(QStringLiteral("The file is damaged"));
        return refuse(QStringLiteral("The file cannot be read: ") + QString::fromUtf8(failure.what()));
    }
}

const QStringList& CertifiedImport::checkedCopiedTables()
{
    if (!m_copiedTables)
        m_copiedTables = copiedTables(*m_file, entry::sharedConnection());
    return *m_copiedTables;
}

const QSet<QString>& CertifiedImport::checkedGroupTables()
{
    if (!m_groupTables)
        m_groupTables = groupTables(*m_file);
    return *m_groupTables;
}

bool CertifiedImport::checkTables()
{
    // A trigger would run its statements on the check's changes to the copy
    // (and could add rows of any LEA after their tables were checked); none
    // runs on the check's connection, and the file is refused. SQLite takes
    // a schema row's type in any letter case.
    const Value trigger = m_file->scalar(
        QStringLiteral("SELECT name FROM sqlite_schema WHERE lower(type) = 'trigger' LIMIT 1"));
    if (!trigger.isNull())
        return refuse(QStringLiteral("The file holds a trigger: ") + quotedText(trigger.toString()));
    platform::db::Connection& local = entry::sharedConnection();
    platform::db::Catalog fileCatalog(*m_file);
    platform::db::Catalog localCatalog(local);
    const QStringList programTables = catalogueProgramTables(local);
    for (const QString& own : {QStringLiteral("EXPORT_FILE_INFO"), QStringLiteral("LEA_FORMS_STATUS")}) {
        if (!fileCatalog.hasTable(own, platform::db::TableKind::Table))
            return refuse(QStringLiteral("The file has no table ") + own);
    }
    for (const platform::db::TableInfo& info : fileCatalog.tables()) {
        if (info.kind != platform::db::TableKind::Table)
            return refuse(QStringLiteral("The file holds a view: ") + quotedText(info.name));
        if (isReferenceCopy(info.name))
            continue;
        if (!isCertifiedFileTable(info.name) && !programTables.contains(platform::db::foldedIdentifier(info.name)))
            return refuse(QStringLiteral("The file holds a table the import does not know: ") + quotedText(info.name));
        if (!localCatalog.hasTable(info.name, platform::db::TableKind::Table))
            continue; // a program not built here: skipped at import
        const std::vector<platform::db::ColumnInfo> localColumns = localCatalog.columns(info.name);
        if (!declaredAsLocally(fileCatalog.columns(info.name), localColumns))
            return refuse(QStringLiteral("The columns of table %1 differ from the local table's").arg(info.name));
        for (const char* key : {"COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "FISCAL_YEAR", "PERIOD_ID"}) {
            if (!localCatalog.hasColumn(info.name, QLatin1String(key)))
                return refuse(QStringLiteral("Table %1 has no column %2").arg(info.name, QLatin1String(key)));
        }
    }
    return true;
}

bool CertifiedImport::checkValueTypes()
{
    // Every value holds what a local save could have stored in its column,
    // so that the check's comparisons and the import answer as for a file
    // the program wrote: a value of another storage class or beyond the
    // column's range is a damaged or forged file.
    platform::db::Catalog localCatalog(entry::sharedConnection());
    for (const QString& table : checkedCopiedTables()) {
        std::vector<ColumnValueTest> tests;
        for (const platform::db::ColumnInfo& column : localCatalog.columns(table)) {
            if (const std::optional<CodeRange> codes = codeColumnRange(table, column.name)) {
                tests.push_back({column.name, Code, 0, *codes});
            } else if (const std::optional<char> test = valueTestOf(column)) {
                tests.push_back({column.name, *test,
                    *test == BoundedAmount ? core::amountWholeCharacters(table, column.name) : 0});
            }
        }
        // One read of the table tells whether any value fails (a call per
        // row tests many columns at once); only then is each column searched
        // for the first.
        const QString from = QStringLiteral(" FROM ") + quoteIdentifier(table) + QStringLiteral(" WHERE ");
        if (tests.empty()
            || m_file->scalar(QStringLiteral("SELECT 1") + from + failingValues(tests) + QStringLiteral(" LIMIT 1")).isNull())
            continue;
        for (const ColumnValueTest& test : tests) {
            // The row's ids: a number as itself, anything else (a text, a
            // blob) as the value is quoted.
            const auto id = [](const char* column) {
                return QStringLiteral("CASE WHEN typeof(%1) IN ('integer', 'real', 'null') THEN %1 ELSE shown_value(%1) END")
                    .arg(QLatin1String(column));
            };
            platform::db::Statement wrong(*m_file,
                QStringLiteral("SELECT %1, %2, %3, shown_value(%4)")
                        .arg(id("COUNTY_ID"), id("SCHOOL_DISTRICT_ID"), id("SCHOOL_ID"), quoteIdentifier(test.column))
                    + from + failingValues({test}) + QStringLiteral(" LIMIT 1"));
            if (wrong.step()) {
                return refuse(QStringLiteral("Table %1, column %2, row of LEA %3: the value %4 does not fit the column")
                                  .arg(table, test.column, leaText(wrong.value(0), wrong.value(1), wrong.value(2)),
                                      wrong.value(3).toString()));
            }
        }
    }
    return true;
}

bool CertifiedImport::checkYearAndPeriod()
{
    const QSet<QString>& strict = checkedGroupTables();
    for (const QString& table : checkedCopiedTables()) {
        const QString outside = QStringLiteral(" FROM ") + quoteIdentifier(table)
            + QStringLiteral(" WHERE PERIOD_ID <> ? OR FISCAL_YEAR <> ? OR PERIOD_ID IS NULL OR FISCAL_YEAR IS NULL");
        const std::vector<Value> params = {core::gGlobalParam.ReportPeriod, core::gGlobalParam.ReportYear};
        if (strict.contains(table.toUpper())) {
            if (!m_file->scalar(QStringLiteral("SELECT 1") + outside, params).isNull())
                return refuse(QStringLiteral("Table %1 holds rows of another year or period").arg(table));
            continue;
        }
        // Rows of tables outside the file's groups are never written: those of
        // another year or period are taken out of the private copy.
        if (const int removed = m_file->execute(QStringLiteral("DELETE") + outside, params); removed > 0)
            m_passedOver << QStringLiteral("%1 row(s) of %2 of another year or period were passed over.").arg(removed).arg(table);
    }
    return true;
}

bool CertifiedImport::checkScope()
{
    platform::db::Connection& local = entry::sharedConnection();
    const LeaScope scope(local, m_GParam);
    const QHash<QString, qint32> formNumbers = formNumbersByTable(local);
    const QSet<QString>& strict = checkedGroupTables();
    // The LEAs of the directory's year as the walk compares them: a group's
    // row must name one of them. Read for the first table that is walked.
    std::optional<QSet<QString>> directory;
    {
        const ScopeLists lists(*m_file, local, scope, formNumbers);
        for (const QString& table : checkedCopiedTables()) {
            // One query tells whether any row of the table is outside the
            // scope or the directory; only then are its rows walked one by one.
            const bool groupTable = strict.contains(table.toUpper());
            if (!anyRowOutsideScope(*m_file, table, formNumbers, lists, groupTable))
                continue;
            if (!directory) {
                directory = valueList(local,
                    QStringLiteral("SELECT COUNTY_ID || '-' || SCHOOL_DISTRICT_ID || '-' || SCHOOL_ID FROM KIV_LEAS "
                                   "WHERE FISCAL_YEAR = ?"),
                    {core::gGlobalParam.ReportYear});
            }
            if (const auto refusal = walkScopeRows(*m_file, table, scope, formNumbers, groupTable, *directory, m_passedOver))
                return refuse(*refusal);
        }
    }
    if (scope.charterSupplement())
        rewriteCharterSupplement();
    return true;
}

bool CertifiedImport::checkCorrectionMode()
{
    const Value mismatch = m_file->scalar(
        QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE PY_FORMS_CORRECTED = ?"),
        {bCorrectionMode ? QStringLiteral("No") : QStringLiteral("Yes")});
    if (!mismatch.isNull())
        return refuse(bCorrectionMode ? QStringLiteral("The file holds programs that are not corrections")
                                      : QStringLiteral("The file holds corrected programs"));
    return true;
}

void CertifiedImport::rewriteCharterSupplement()
{
    // The county office's basic aid supplement rows of the district's charter
    // schools become the district's, in the private copy only.
    if (m_file->scalar(QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 50")).isNull())
        return;
    platform::db::Catalog fileCatalog(*m_file);
    mbCsBaRewritten = true;
    const qint32 district = m_GParam.DistrictID;
    if (m_file->execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET SCHOOL_DISTRICT_ID = ?"), {district}) > 0) {
        if (fileCatalog.hasTable(QStringLiteral("CS_BA")))
            m_file->execute(QStringLiteral("UPDATE CS_BA SET SCHOOL_DISTRICT_ID = ?"), {district});
        m_file->execute(QStringLiteral("UPDATE EXPORT_FILE_INFO SET SCHOOL_DISTRICT_ID = ?"), {district});
    }
}

} // namespace exchange
