#include "exchange/text_import/TextImportCheck.h"

#include "core/clsGlobalParam.h"
#include "core/AmountBounds.h"
#include "core/WholeNumberColumns.h"
#include "exchange/text_import/FieldText.h"
#include "exchange/text_import/TextDataFormat.h"
#include "exchange/text_import/TextImportDatabaseFailure.h"
#include "exchange/text_import/TextImportMarks.h"
#include "exchange/text_import/TextImportScope.h"
#include "exchange/text_import/WorkerChunks.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"
#include "platform/value/QuotedValue.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <array>
#include <exception>
#include <mutex>
#include <cmath>

namespace exchange {

using platform::quotedText;
using platform::Value;

namespace {

// A NUL byte is no character of a text data file: the file is binary, or
// text of another encoding.
const QString NulByteProblem = QStringLiteral("the line holds a NUL byte, which no text data file holds");

// A refusal of the file: a failed rule, or a run-time problem of a line.
// Its message names the line and the problem, so that the sender can mend
// the file.
struct Refusal {
    qint32 line;
    QString problem;
};

[[noreturn]] void refuse(qint32 line, const QString& problem)
{
    throw Refusal{line, problem};
}

// What the checks caught, where the database failed under them (a DbError
// that ends its unit: the disk, the file, memory or a lock failed, or the
// database ended the transaction; DbError::endsItsUnit): no refusal of the
// file, but the failure of the database, thrown as TextImportDatabaseFailure
// naming its cause. Anything else returns, to be told as the checks tell it.
void unlessTheDatabaseFailed(const std::exception_ptr& caught)
{
    try {
        std::rethrow_exception(caught);
    } catch (const platform::db::DbError& error) {
        if (error.endsItsUnit())
            databaseFailed(error);
    } catch (...) {
    }
}

// One condition of a lookup: SQL text with at most one bound value.
struct Condition {
    QString sql;
    std::optional<Value> value{};
};

class Lookups {
public:
    // The look-ups run under connectionGuard when there is one (the
    // connection is shared with the writing of the rows), else under a
    // guard of their own.
    Lookups(platform::db::Connection& connection, qint32 year, SharedConnectionGuard* connectionGuard)
        : m_connection(connection), m_year(year), m_guard(connectionGuard ? *connectionGuard : m_ownGuard) {}

    // True when the table holds a row that meets every condition; the LEA
    // directory is always read for the working year's open LEAs, or its
    // closed ones when asked.
    bool found(const QString& table, std::vector<Condition> conditions, bool closed = false)
    {
        const std::lock_guard lock(m_guard); // the walks ask from several threads
        if (table == QLatin1String("KIV_LEAS")) {
            conditions.insert(conditions.begin(),
                {Condition{QStringLiteral("FISCAL_YEAR = ?"), Value(m_year)},
                    Condition{closed ? QStringLiteral("STAT_TYPE <> 'OPEN'") : QStringLiteral("STAT_TYPE = 'OPEN'")}});
        }
        QStringList texts;
        std::vector<Value> params;
        QString key = table;
        for (const Condition& c : conditions) {
            texts << c.sql;
            key += QLatin1Char('|') + c.sql;
            if (c.value) {
                params.push_back(*c.value);
                key += QLatin1Char('=') + c.value->keyText();
            }
        }
        // The directories do not change during a pass, so one answer serves every row asking the same.
        const auto cached = m_cache.constFind(key);
        if (cached != m_cache.constEnd())
            return *cached;
        const QString sql = QStringLiteral("SELECT 1 FROM ") + table + QStringLiteral(" WHERE ")
            + texts.join(QStringLiteral(" AND ")) + QStringLiteral(" LIMIT 1");
        const bool result = !m_connection.scalar(sql, params).isNull();
        m_cache.insert(key, result);
        return result;
    }

private:
    platform::db::Connection& m_connection;
    qint32 m_year;
    QHash<QString, bool> m_cache;
    SharedConnectionGuard m_ownGuard;
    SharedConnectionGuard& m_guard;
};

Condition eq(const char* column, const Value& value)
{
    return {QLatin1String(column) + QStringLiteral(" = ?"), value};
}
Condition flag(const char* column)
{
    return {QLatin1String(column) + QStringLiteral(" <> 0")};
}

bool oneOf(const QString& name, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        if (name == QLatin1String(n))
            return true;
    }
    return false;
}

// Program names are compared without regard to case, as the database finds
// the program's table: a file that spells its program another way still
// undergoes every check of that program. The answers for the file's program
// are kept, as the checks of every block ask them; each thread keeps its
// own, so that check passes on several threads never read each other's.
bool isProgramUncached(const QString& formName, const char* name)
{
    return formName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isProgram(const QString& formName, const char* name)
{
    thread_local QString cachedFor;
    thread_local QHash<const char*, bool> answers;
    if (formName != cachedFor) {
        cachedFor = formName;
        answers.clear();
    }
    const auto found = answers.constFind(name);
    if (found != answers.constEnd())
        return *found;
    const bool answer = isProgramUncached(formName, name);
    answers.insert(name, answer);
    return answer;
}

bool isAnyProgram(const QString& formName, std::initializer_list<const char*> names)
{
    for (const char* n : names) {
        if (isProgram(formName, n))
            return true;
    }
    return false;
}

// The reason for a value with a fraction in a column of whole numbers.
QString notWholeReason(QStringView field, const QString& column)
{
    return QStringLiteral("the value %1 of %2 is not a whole number").arg(quotedText(field), column);
}

// A key's number, never rounded: a fraction would name another LEA.
qint32 wholeNumber(const QString& text, qint32 line, const QString& column)
{
    bool ok = false;
    const double number = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(number) || std::fabs(number) > 2147483647.0)
        refuse(line, QStringLiteral("the value %1 of %2 is not a number").arg(quotedText(text), column));
    if (std::trunc(number) != number)
        refuse(line, notWholeReason(text, column));
    return qint32(number);
}

// The text of a value as a rule measures it: numbers without thousands
// separators or trailing zeros.
QString textOf(const Value& value)
{
    if (value.type() == Value::Type::Double)
        return significantText(value.toDouble());
    return value.toString();
}

// The characters of an amount before its decimal point, sign included, as
// the whole number is written out in full (1e30 has 31 digits, not the five
// characters of its short text).
qsizetype charactersBeforePoint(const Value& value)
{
    if (value.type() == Value::Type::Double) {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return std::numeric_limits<qsizetype>::max();
        return QString::number(std::trunc(std::fabs(number)), 'f', 0).size() + (std::signbit(number) ? 1 : 0);
    }
    const QString text = textOf(value);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return point >= 0 ? point : text.size();
}

// The reason for a figure wider than its bound (charactersBeforePoint): its
// sign is counted, so "-1234567" is too wide for seven characters.
QString tooWideReason(const QString& figure, qsizetype characters)
{
    return QStringLiteral("%1 has more than %2 characters before its decimal point, its sign counted")
        .arg(figure, QString::number(characters));
}

// The reason for a figure whose whole text is longer than its bound: "25.5"
// is too long for two characters.
QString tooLongReason(const QString& figure, qsizetype characters)
{
    return QStringLiteral("%1 is longer than %2 characters, its sign and point counted")
        .arg(figure, QString::number(characters));
}

// The number a value stands for where a rule compares it with a number: a
// Yes/No value (read into a Yes/No column, from "True", "False", "-1" or
// "0") is -1 or 0, as the column stores it.
std::optional<double> numberOf(const Value& value)
{
    if (value.isNull() || value.isEmpty())
        return std::nullopt;
    if (value.type() == Value::Type::Long)
        return double(value.toLong()); // the text of a whole number reads back as itself
    if (value.type() == Value::Type::Boolean)
        return value.toBool() ? -1.0 : 0.0;
    bool ok = false;
    const double n = textOf(value).trimmed().toDouble(&ok);
    return ok ? std::optional(n) : std::nullopt;
}

// A number condition that an empty value leaves undecided (false).
bool numberIsNot(const Value& value, std::initializer_list<double> allowed)
{
    if (value.isNull() || value.isEmpty())
        return false;
    const auto n = numberOf(value);
    if (!n)
        return true;
    return std::none_of(allowed.begin(), allowed.end(), [&](double a) { return *n == a; });
}

// The value of a row's column by the column's index (Null for -1, a column
// the section does not hold), for the walks that read every row.
const Value& cell(const TextSection& section, size_t row, int column)
{
    static const Value null = Value::null();
    return column < 0 ? null : section.rows[row][size_t(column)];
}

// The checks of a key column of the program's rows against the LEA directory.
enum class KeyCheck {
    None,
    County,
    District,
    ChoiceSchool,
    School,
    ResidenceCounty,
    ResidenceCountyName,
    ResidenceDistrict,
    ResidenceDistrictName
};

// A key check with its value and the district and residence state it ran
// under (and the row's own district of residence, for the check that reads
// it); and the state it left.
struct PassedCheck {
    KeyCheck check;
    QString value;
    qint32 district;
    qint32 resCounty;
    qint32 resDistrict;
    QString rowResidence;
    bool operator==(const PassedCheck&) const = default;
};
struct CheckState {
    qint32 district;
    qint32 resCounty;
    qint32 resDistrict;
};
size_t qHash(const PassedCheck& key, size_t seed = 0)
{
    return qHashMulti(seed, int(key.check), key.value, key.district, key.resCounty, key.resDistrict, key.rowResidence);
}

// How each column of a section is read: its type, whether the import
// leaves it empty (CERT_KEY), the key check its values undergo, and the
// rules its values keep. Decided once per section, so that a value's rules
// ask nothing of the database.
struct ColumnPlan {
    platform::db::FieldType type = platform::db::FieldType::Variant;
    bool certificateKey = false;
    KeyCheck check = KeyCheck::None;
    // The most characters before the decimal point; 0 for no limit.
    qsizetype wholeCharacters = 0;
    // A value with a fraction refuses its line: an INTEGER column, whose
    // conversion would round it, or a column whose entry boxes take whole
    // numbers only.
    bool wholeOnly = false;
    // A column its table declares NOT NULL: an empty value takes the
    // column's default where it has one outside the key, and refuses its
    // line otherwise (empty optional).
    bool required = false;
    std::optional<Value> emptyValue;
    // The marks a mark column takes (Any: the column is none).
    MarkValues marks = MarkValues::Any;
};

// The value an empty field of a NOT NULL column takes: the column's
// default, as a save that leaves the column out stores it, for a column
// outside the table's key; none (the line is refused) for a key column or
// a column without a default that its type takes.
std::optional<Value> emptyValueOf(const platform::db::ColumnInfo& column)
{
    if (column.primaryKeyOrder > 0 || column.defaultValue.isEmpty())
        return std::nullopt;
    try {
        return fieldValue(column.defaultValue, column.type);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Why a field's value breaks its column's rules.
enum class FieldFault : quint8 {
    None,
    Unfit,    // the text does not convert to the column's type
    Empty,    // a column that takes no empty value
    Fraction, // a number with a fraction in a column of whole numbers
    TooWide,  // more characters before the point than the column's bound
    NotAMark, // a value no screen writes into a mark column
};

// True when the number a field's text stands for has a fraction, read as
// the field's conversion (`value`) read it: an INTEGER column's value was
// rounded, so its text is read again as a decimal unless it is plain digits.
bool hasFraction(QStringView field, const Value& value)
{
    if (value.type() == Value::Type::Double) {
        const double number = value.toDouble();
        return std::isfinite(number) && std::trunc(number) != number;
    }
    if (value.type() != Value::Type::Long)
        return false;
    const bool digits = std::all_of(field.begin(), field.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || c == u'-'; });
    return !digits && hasFraction(field, fieldValue(field, platform::db::FieldType::Double));
}

// A field read into its column's value (in `value`, left as it is for an
// empty field of a column that takes empty values), by the column's rules;
// the first rule it breaks is returned. Both readings of a data line (block
// by block on the worker threads, and line by line) read each field here.
FieldFault readField(QStringView field, const ColumnPlan& plan, Value& value)
{
    if (plan.certificateKey)
        return FieldFault::None;
    if (field.isEmpty()) {
        // Every row its screen writes holds the mark.
        if (plan.marks == MarkValues::One)
            return FieldFault::NotAMark;
        if (!plan.required)
            return FieldFault::None;
        if (!plan.emptyValue)
            return FieldFault::Empty;
        value = *plan.emptyValue;
        return FieldFault::None;
    }
    try {
        value = fieldValue(field, plan.type);
        if (plan.wholeOnly && hasFraction(field, value))
            return FieldFault::Fraction;
    } catch (const std::exception&) {
        return FieldFault::Unfit;
    }
    if (plan.wholeCharacters > 0 && charactersBeforePoint(value) > plan.wholeCharacters)
        return FieldFault::TooWide;
    if (plan.marks != MarkValues::Any) {
        const std::optional<double> mark = numberOf(value);
        if (!mark || !(*mark == 1 || (*mark == 0 && plan.marks == MarkValues::OneOrZero)))
            return FieldFault::NotAMark;
    }
    return FieldFault::None;
}

// The reason a line is refused for a field that broke its column's rule.
QString fieldFaultReason(FieldFault fault, QStringView field, const QString& column, const ColumnPlan& plan)
{
    switch (fault) {
    case FieldFault::None:
        break;
    case FieldFault::Unfit:
        return QStringLiteral("the value %1 does not fit the column %2").arg(quotedText(field), column);
    case FieldFault::Empty:
        return QStringLiteral("%1 is empty, and its table holds no row without it").arg(column);
    case FieldFault::Fraction:
        return notWholeReason(field, column);
    case FieldFault::TooWide:
        return tooWideReason(QStringLiteral("the value %1 of %2").arg(quotedText(field), column), plan.wholeCharacters);
    case FieldFault::NotAMark: {
        const QString written = plan.marks == MarkValues::One ? QStringLiteral("its screen writes 1 only")
                                                              : QStringLiteral("its check box holds 1 or 0");
        if (field.isEmpty())
            return QStringLiteral("%1 is empty, but %2").arg(column, written);
        return QStringLiteral("%1 holds %2, but %3").arg(column, quotedText(field), written);
    }
    }
    return {};
}

class CheckPass {
public:
    // A data line of the program's section as the worker threads read it:
    // whether it is blank, its number of fields and, when that is the
    // section's, its values and the first field that breaks its column's
    // rules (-1: none).
    struct ParsedLine {
        bool blank = false;
        bool nul = false; // the line holds a NUL byte
        qint32 count = 0;
        int badField = -1;
        FieldFault fault = FieldFault::None; // the rule the bad field broke
    };

    CheckPass(CheckedTextFile& file, const core::clsGlobalParam& context, platform::db::Connection& connection,
        SharedConnectionGuard* connectionGuard, StagedTextCheck::Step step)
        : m_context(context), m_connection(connection), m_connectionGuard(connectionGuard), m_step(std::move(step)),
          m_lookups(connection, context.ReportYear, connectionGuard), m_file(file)
    {
    }

    // The head line, and the number of the program's data lines (the
    // blocks of checkBlock).
    void readHead(std::optional<QStringView> headLine, size_t programLines)
    {
        if (!headLine)
            refuse(0, QStringLiteral("the file is empty"));
        const QString head = headLine->toString();
        if (head.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")) || head.startsWith(QChar(0xFEFF)))
            refuse(1, QStringLiteral("the file begins with a UTF-8 byte-order mark; a text data file is plain text without one"));
        if (head.contains(QChar(0)))
            refuse(1, NulByteProblem);
        if (!head.contains(QLatin1Char(',')))
            refuse(1, QStringLiteral("the head line has no comma"));
        m_file.formName = lineTableName(head);
        const QString upper = m_file.formName.toUpper();
        if (oneOf(upper, {"INFANTFUNDINGALLOCATION", "INFANTFUNDINGTRANSFER", "ATTCSBGCOEADA"}))
            refuse(1, QStringLiteral("the table %1 only follows its program").arg(m_file.formName));
        m_file.main = openSection(m_file.formName, storageTableOf(m_file.formName));
        if (m_file.main.columns.empty() || !isProgramTable())
            refuse(1, QStringLiteral("%1 is not a program of this installation").arg(quotedText(m_file.formName)));
        m_mainPlan = planOf(m_file.main, true);
        if (isAnyProgram(m_file.formName, {"SELPAADAALLOC", "SPEDTAXALLOC"}))
            m_residenceColumn = m_file.main.columnIndex(QStringLiteral("RES_SCHOOL_DISTRICT_ID"));
        m_scope.emplace(m_context, m_file.formName, m_connection);
        m_programLines = programLines;
    }

    // The program's lines of a block read into rows (in place of the rows
    // `rows` held, shaped as the program's section), a row for every line
    // (one that its checks refuse included): the lines on the worker
    // threads, then their checks in line order, then the rules of single
    // rows of the later checks, whose first failure each is kept for checkEnd.
    void checkBlock(const StagedTextCheck::Lines& lines, qint32 firstLine, TextSection& rows)
    {
        const std::vector<ParsedLine> parsed = readRows(lines, firstLine, rows);
        checkMainRows(parsed, lines, firstLine);
        m_rowsChecked += parsed.size();
        const size_t count = rows.rows.size();
        const std::array<std::function<void()>, RowRules> rules = {
            [&] { classSizeRows(rows, 0, count); },
            [&] { firstWalk(rows, 0, count); },
            [&] { secondWalk(rows, 0, count); },
            [&] { thirdWalk(rows, 0, count); },
        };
        // A rule whose failure is kept, and the rules after it, have nothing
        // more to tell: the refusal is that failure or one of a rule before.
        // The database failing under a rule is kept the same way: checkEnd
        // throws it where the check of the whole file meets it, and the
        // stage ends with it as the database's failure (Parts::run).
        for (size_t rule = 0; rule < RowRules && !m_ruleFailure[rule]; ++rule) {
            try {
                rules[rule]();
            } catch (...) {
                m_ruleFailure[rule] = std::current_exception();
            }
        }
    }

    // The lines read into rows as checkBlock reads them, in place of the
    // rows `rows` held (whose room they take over): what tells the checks of
    // each line is returned.
    std::vector<ParsedLine> readRows(const StagedTextCheck::Lines& lines, qint32 firstLine, TextSection& rows) const
    {
        const TextSection& main = m_file.main;
        if (rows.columns.empty()) {
            rows.table = main.table;
            rows.storageTable = main.storageTable;
            rows.columns = main.columns;
        }
        rows.rows.resize(lines.size());
        rows.lines.resize(lines.size());
        for (size_t i = 0; i < lines.size(); ++i)
            rows.lines[i] = firstLine + qint32(i);
        return parseLines(lines, main, m_mainPlan, rows.rows);
    }

    bool refusalAhead() const
    {
        return std::any_of(m_ruleFailure.begin(), m_ruleFailure.end(), [](const std::exception_ptr& e) { return bool(e); });
    }

    // The checks that need every row, in their order, then the further
    // sections. A rule's first failure kept by checkBlock is thrown where a
    // check of the whole file meets it.
    void checkEnd(const StagedTextCheck::Lines& further, qint32 firstLine)
    {
        const auto failed = [&](size_t rule) {
            if (m_ruleFailure[rule])
                std::rethrow_exception(m_ruleFailure[rule]);
        };
        failed(0);
        if (isProgram(m_file.formName, "BRL_SD_CSP_NEW"))
            checkClassSizeDistricts();
        for (size_t rule = 1; rule < RowRules; ++rule)
            failed(rule);
        m_lines = &further;
        m_firstLine = firstLine;
        size_t at = 0;
        furtherSections(at);
        m_lines = nullptr;
    }

private:
    // A program may head a file only when it is a form of the forms
    // catalogue and its table is an entry-screen table.
    bool isProgramTable()
    {
        const Value known = m_connection.scalar(
            QStringLiteral("SELECT 1 FROM OZR_MULV_FORMS WHERE FORM_NAME = ? COLLATE NOCASE LIMIT 1"),
            {m_file.formName});
        if (known.isNull())
            return false;
        for (const char* column : {"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID", "CERT_KEY"}) {
            if (m_file.main.columnIndex(QLatin1String(column)) < 0)
                return false;
        }
        return true;
    }

    TextSection openSection(const QString& table, const QString& storage)
    {
        std::unique_lock<SharedConnectionGuard> lock;
        if (m_connectionGuard)
            lock = std::unique_lock(*m_connectionGuard);
        TextSection section;
        section.table = table;
        const platform::db::Catalog catalog(m_connection);
        const auto info = catalog.table(storage);
        if (info && info->kind == platform::db::TableKind::Table) {
            section.storageTable = info->name;
            section.columns = catalog.columns(info->name);
        }
        return section;
    }

    std::vector<ColumnPlan> planOf(const TextSection& section, bool keyChecked) const
    {
        std::vector<ColumnPlan> plan;
        plan.reserve(section.columns.size());
        for (const auto& column : section.columns) {
            ColumnPlan p;
            p.type = column.type;
            p.certificateKey = column.name.compare(QLatin1String("CERT_KEY"), Qt::CaseInsensitive) == 0;
            p.check = keyChecked ? keyCheckOf(column.name) : KeyCheck::None;
            // The program's own amounts are held to what an entry box takes; a
            // further section's amounts have their own rule, which rejects
            // only that section.
            if (keyChecked && core::isAmountColumn(column))
                p.wholeCharacters = core::amountWholeCharacters(section.storageTable, column.name);
            p.wholeOnly = column.type == platform::db::FieldType::Long
                || core::isWholeNumberColumn(section.storageTable, column.name);
            if (!column.nullable && !p.certificateKey) {
                p.required = true;
                p.emptyValue = emptyValueOf(column);
            }
            p.marks = markValuesOf(section.storageTable, column.name);
            plan.push_back(std::move(p));
        }
        return plan;
    }

    // One data line into a row of the section: the field count must match
    // the columns; each value is converted to its column's type.
    std::vector<Value> rowOf(const TextSection& section, const std::vector<ColumnPlan>& plan, QStringView rest, qint32 line)
    {
        splitFieldViews(rest, m_fields);
        std::vector<Value> row(section.columns.size(), Value::null());
        for (size_t i = 0; i < section.columns.size() && i < m_fields.size(); ++i) {
            const QStringView field = m_fields[i];
            const auto& column = section.columns[i];
            if (!field.isEmpty() && !plan[i].certificateKey && plan[i].check != KeyCheck::None)
                keyChecks(plan[i].check, column.name, field, line);
            const FieldFault fault = readField(field, plan[i], row[i]);
            if (fault != FieldFault::None)
                refuse(line, fieldFaultReason(fault, field, column.name, plan[i]));
        }
        return row;
    }

    // The lines read into values (rows[i] of line i, a row of the section's
    // width, all Null for a line the checks are sure to refuse: empty, of
    // another number of fields) on the worker threads; nothing of the checks'
    // state is touched there.
    std::vector<ParsedLine> parseLines(const StagedTextCheck::Lines& lines, const TextSection& section,
        const std::vector<ColumnPlan>& plan, std::vector<std::vector<Value>>& rows) const
    {
        std::vector<ParsedLine> parsed(lines.size());
        const size_t columns = section.columns.size();
        forEachChunk(parsed.size(), [&](size_t from, size_t to) {
            std::vector<QStringView> fields;
            for (size_t i = from; i < to; ++i) {
                ParsedLine& line = parsed[i];
                std::vector<Value>& row = rows[i];
                row.assign(columns, Value::null()); // in the room of the row it replaces
                const QStringView rest = lineRestView(lines[i]);
                line.nul = lines[i].contains(QChar(0));
                line.blank = isBlankText(rest);
                if (line.blank)
                    continue;
                line.count = qint32(rest.count(QLatin1Char(','))) + 1;
                if (size_t(line.count) != columns)
                    continue;
                splitFieldViews(rest, fields);
                for (size_t f = 0; f < columns && f < fields.size(); ++f) {
                    line.fault = readField(fields[f], plan[f], row[f]);
                    if (line.fault != FieldFault::None) {
                        line.badField = int(f);
                        break;
                    }
                }
            }
        });
        return parsed;
    }

    void checkMainRows(const std::vector<ParsedLine>& parsed, const StagedTextCheck::Lines& lines, qint32 firstLine)
    {
        const TextSection& main = m_file.main;
        const std::vector<ColumnPlan>& plan = m_mainPlan;
        const qint32 columns = qint32(main.columns.size());
        const bool keyChecked = std::any_of(plan.begin(), plan.end(), [](const ColumnPlan& p) { return p.check != KeyCheck::None; });
        const bool auditorRefused = isProgram(m_file.formName, "SPEDTAXALLOC") && m_context.LogonUserGroup == 7;
        // The checks in line order, each line's fields in column order: a
        // field's key check, then its value.
        for (size_t i = 0; i < parsed.size(); ++i) {
            const qint32 line = firstLine + qint32(i);
            const ParsedLine& p = parsed[i];
            if (p.nul)
                refuse(line, NulByteProblem);
            if (p.blank)
                refuse(line, QStringLiteral("the line is empty"));
            if (p.count > columns)
                refuse(line, QStringLiteral("the line has %1 values, more than the %2 columns of %3").arg(p.count).arg(columns).arg(main.table));
            if (p.count < columns)
                refuse(line, QStringLiteral("the line has %1 values, fewer than the %2 columns of %3").arg(p.count).arg(columns).arg(main.table));
            if (auditorRefused)
                refuse(line, QStringLiteral("a county auditor does not import this program"));
            if (keyChecked || p.badField >= 0) {
                // Each line's keys are checked under its own district and residence.
                m_district = m_resCounty = m_resDistrict = 0;
                splitFieldViews(lineRestView(lines[i]), m_fields);
                m_rowResidence = m_residenceColumn >= 0 && size_t(m_residenceColumn) < m_fields.size()
                    ? m_fields[size_t(m_residenceColumn)]
                    : QStringView();
                for (size_t f = 0; f < main.columns.size() && f < m_fields.size(); ++f) {
                    const QStringView field = m_fields[f];
                    if (!field.isEmpty() && !plan[f].certificateKey && plan[f].check != KeyCheck::None)
                        keyChecks(plan[f].check, main.columns[f].name, field, line);
                    if (int(f) == p.badField)
                        refuse(line, fieldFaultReason(p.fault, field, main.columns[f].name, plan[f]));
                }
            }
            m_step(QStringLiteral("Lines checked"), qint64(m_rowsChecked + i + 1), qint64(m_programLines));
        }
    }

    // The key check a column of the program's rows undergoes.
    KeyCheck keyCheckOf(const QString& column) const
    {
        const QString& form = m_file.formName;
        const bool leaKeyed = !isAnyProgram(form, {"SENPSLCI", "SECOSTPOOL", "INFANTFUNDING", "INFANTFUNDINGALLOCATION", "INFANTFUNDINGTRANSFER"});
        if (column == QLatin1String("COUNTY_ID") && leaKeyed)
            return KeyCheck::County;
        if (column == QLatin1String("SCHOOL_DISTRICT_ID") && leaKeyed)
            return KeyCheck::District;
        if (column == QLatin1String("SCHOOL_ID") && isProgram(form, "AttCsACD"))
            return KeyCheck::ChoiceSchool;
        if (column == QLatin1String("SCHOOL_ID") && isAnyProgram(form, {"SELPAADAALLOC", "SPEDTAXALLOC", "NSS", "FOSTERYOUTHNSHS"}))
            return KeyCheck::School;
        // Every program's residence is one the directory holds, as its
        // screen's lists offer them; the ADA transfer's chosen county office
        // is looked for as a residence.
        if (column == QLatin1String("RES_COUNTY_ID") || (column == QLatin1String("SelectedCountyID") && isProgram(form, "ADATRANSFER")))
            return KeyCheck::ResidenceCounty;
        if ((column == QLatin1String("RES_COUNTY_NAME") || column.toUpper() == QLatin1String("RESCOUNTYNAME"))
            && isAnyProgram(form, {"TAXMISC", "TAX", "ATTCOECCSE", "ATTCOEDISTFUNDADA", "ATTCOECHCCSE", "ATT_SD_BS",
                                   "ATT_SD_SUPP", "CS_BA"}))
            return KeyCheck::ResidenceCountyName;
        if (column == QLatin1String("RES_SCHOOL_DISTRICT_ID")
            || (column == QLatin1String("SelectedDistrictID") && isProgram(form, "ADATRANSFER")))
            return KeyCheck::ResidenceDistrict;
        if ((column == QLatin1String("RES_SCHOOL_DISTRICT_NAME") || column.toUpper() == QLatin1String("RESSCHOOLDISTNAME"))
            && isAnyProgram(form, {"TAXMISC", "TAX", "ATTCOECCSE", "ATTCOEDISTFUNDADA", "ATTCOECHCCSE", "ATT_SD_BS",
                                   "ATT_SD_SUPP", "CS_BA"}))
            return KeyCheck::ResidenceDistrictName;
        return KeyCheck::None;
    }

    // A key check gives the same answer for the same value under the same
    // district and residence a line left behind, and the directories do not
    // change during the pass: a check that passed once is not run again for
    // a later line, which takes over the state it left.
    void keyChecks(KeyCheck check, const QString& column, QStringView field, qint32 line)
    {
        // The SELPA allocations' school is a SELPA administrative unit's,
        // looked for under the unit's district: the row's own district of
        // residence, whose column follows.
        const QStringView rowResidence = check == KeyCheck::School ? m_rowResidence : QStringView();
        // Lines of one LEA follow each other: the check a line passed last
        // is tried first, without making its key.
        LastPassed& last = m_lastPassed[size_t(check)];
        if (last.valid && last.key.value == field && last.key.district == m_district && last.key.resCounty == m_resCounty
            && last.key.resDistrict == m_resDistrict && last.key.rowResidence == rowResidence) {
            m_district = last.state.district;
            m_resCounty = last.state.resCounty;
            m_resDistrict = last.state.resDistrict;
            return;
        }
        const PassedCheck key{check, field.toString(), m_district, m_resCounty, m_resDistrict, rowResidence.toString()};
        last.valid = false;
        const auto passed = m_passedChecks.constFind(key);
        if (passed != m_passedChecks.constEnd()) {
            m_district = passed->district;
            m_resCounty = passed->resCounty;
            m_resDistrict = passed->resDistrict;
            last = {true, key, *passed};
            return;
        }
        runKeyCheck(check, column, key.value, key.rowResidence, line);
        m_passedChecks.insert(key, {m_district, m_resCounty, m_resDistrict});
        last = {true, key, {m_district, m_resCounty, m_resDistrict}};
    }

    // A mark of the LEA directory that a key check asks of the LEA it looks for.
    struct Mark {
        const char* column;
        const char* meaning; // what the directory marks with it
    };

    void runKeyCheck(KeyCheck check, const QString& column, const QString& value, const QString& rowResidence, qint32 line)
    {
        static constexpr Mark Supplement{"EXCEPTION_ATT_SUPP", "as taking the attendance supplement"};
        static constexpr Mark SupplementResidence{"EXCEPTION_ATT_SUPP_LIST", "as a residence of the attendance supplement"};
        static constexpr Mark SmallSchool{"IsNSS", "as a necessary small school"};
        static constexpr Mark BasicAidChoice{"IS_BASIC_AID_CHOICE", "as a basic aid choice district"};
        const QString& form = m_file.formName;
        const qint32 county = m_context.CountyID;
        const Mark* supplementResidence = isProgram(form, "ATT_SD_SUPP") ? &SupplementResidence : nullptr;
        // A residence is named with its column: several columns take one.
        const bool residence = check == KeyCheck::ResidenceCounty || check == KeyCheck::ResidenceDistrict;
        const QString shown = residence ? quotedText(value) + QStringLiteral(" (") + column + QLatin1Char(')') : quotedText(value);
        // The LEA the conditions find, with the mark when one is asked: a
        // refusal tells a directory without the LEA from one that holds it
        // without the mark, or holds it closed for the working year.
        auto need = [&](std::vector<Condition> c, const char* what, const Mark* mark = nullptr) {
            if (mark)
                c.push_back(flag(mark->column));
            if (m_lookups.found("KIV_LEAS", c))
                return;
            if (mark) {
                c.pop_back();
                if (m_lookups.found("KIV_LEAS", c)) {
                    refuse(line, QStringLiteral("%1 %2 is in the LEA directory but not marked %3 (%4)")
                                     .arg(QLatin1String(what), shown, QLatin1String(mark->meaning),
                                         QLatin1String(mark->column)));
                }
            }
            if (m_lookups.found("KIV_LEAS", c, true)) {
                refuse(line, QStringLiteral("%1 %2 is in the LEA directory but closed for the working year")
                                 .arg(QLatin1String(what), shown));
            }
            refuse(line, QStringLiteral("%1 %2 is not in the LEA directory").arg(QLatin1String(what), shown));
        };
        if (check == KeyCheck::County) {
            need({eq("LEA_TYPE", 2), eq("COUNTY_ID", county)}, "the county office of county");
        } else if (check == KeyCheck::District) {
            const qint32 district = wholeNumber(value, line, column);
            const std::vector<Condition> base = {eq("SCHOOL_DISTRICT_ID", district), eq("COUNTY_ID", county)};
            need(base, "district", isProgram(form, "ATT_SD_SUPP") ? &Supplement : nullptr);
            std::vector<Condition> charter = base;
            charter.push_back(flag("CS_BA_CHARTER_FILL_BY_DIST"));
            if (m_lookups.found("KIV_LEAS", charter) && !isAnyProgram(form, {"ATT_SD", "CS_BA", "BRL_SD_CSP_NEW", "NSS"}))
                refuse(line, QStringLiteral("district %1 reports its charter schools' basic aid on other programs")
                                 .arg(quotedText(value)));
            if (isProgram(form, "ATT_SD_BS"))
                need(base, "district", &BasicAidChoice);
            if (isAnyProgram(form, {"SELPAADAALLOC", "SPEDTAXALLOC", "NSS", "FOSTERYOUTHNSHS", "AttCsACD"}))
                m_district = district;
        } else if (check == KeyCheck::ChoiceSchool) {
            // A district user's schools are those of the district it logged on
            // for: the working district is whichever row was highlighted last.
            const qint32 district = m_context.LogonUserGroup == 3 ? m_context.LogonDistrictID : m_district;
            need({eq("SCHOOL_ID", wholeNumber(value, line, column)), eq("COUNTY_ID", county),
                     eq("SCHOOL_DISTRICT_ID", district)},
                "school");
        } else if (check == KeyCheck::School) {
            const qint32 group = m_context.LogonUserGroup;
            const bool nss = isProgram(form, "NSS");
            const bool selpaUnit = group == 2 && isAnyProgram(form, {"SELPAADAALLOC", "SPEDTAXALLOC"});
            const qint32 school = wholeNumber(value, line, column);
            if (selpaUnit) {
                const QString residenceColumn = QStringLiteral("RES_SCHOOL_DISTRICT_ID");
                if (rowResidence.isEmpty())
                    refuse(line, fieldFaultReason(FieldFault::Empty, rowResidence, residenceColumn, ColumnPlan{}));
                const qint32 unitDistrict = wholeNumber(rowResidence, line, residenceColumn);
                if (!m_lookups.found("KIV_LEAS", {eq("COUNTY_ID", county), eq("SCHOOL_DISTRICT_ID", unitDistrict),
                                                  eq("SCHOOL_ID", school), eq("LEA_TYPE", 5)})) {
                    refuse(line, QStringLiteral("school %1 is not in the LEA directory as a SELPA administrative unit of "
                                                "district of residence %2")
                                     .arg(quotedText(value), quotedText(rowResidence)));
                }
                // The district keeping the row is the scope's to judge: the
                // county office's own, whose list offers the program.
                return;
            }
            std::vector<Condition> c = {eq("COUNTY_ID", county), eq("SCHOOL_DISTRICT_ID", m_district), eq("SCHOOL_ID", school)};
            if ((group == 3 || group == 2) && nss) {
                c.insert(c.end(), {eq("LEA_TYPE", 4), eq("CHARTER_ID", "N")});
                need(c, "school", &SmallSchool);
            } else if (group == 3 || (group == 2 && isProgram(form, "FOSTERYOUTHNSHS"))) {
                c.insert(c.end(), {eq("LEA_TYPE", 4), eq("CHARTER_ID", "N")});
                need(c, "school");
            }
        } else if (check == KeyCheck::ResidenceCounty) {
            const qint32 resCounty = wholeNumber(value, line, column);
            need({eq("COUNTY_ID", resCounty)}, isProgram(form, "ADATRANSFER") ? "county" : "county of residence",
                supplementResidence);
            m_resCounty = resCounty;
        } else if (check == KeyCheck::ResidenceCountyName) {
            need({eq("SCHOOL_ID", 0), eq("COUNTY_ID", m_resCounty), eq("COUNTY_NAME", value)}, "county name",
                supplementResidence);
        } else if (check == KeyCheck::ResidenceDistrict) {
            const qint32 resDistrict = wholeNumber(value, line, column);
            if (isAnyProgram(form, {"SELPAADAALLOC", "SPEDTAXALLOC"})) {
                need({eq("LEA_TYPE", 5), eq("COUNTY_ID", county), eq("SCHOOL_DISTRICT_ID", resDistrict)},
                    "district of residence");
            } else {
                std::vector<Condition> c{eq("SCHOOL_ID", 0), eq("COUNTY_ID", m_resCounty), eq("SCHOOL_DISTRICT_ID", resDistrict)};
                const char* what = "district of residence";
                if (isProgram(form, "ADATRANSFER")) {
                    // The transfer's list offers the county offices of the state.
                    c.push_back(eq("LEA_TYPE", 2));
                    what = "county office";
                } else if (isAnyProgram(form, {"ATT_SD_BAOE", "CHARTERPHYSICALLOCATION", "COUNTYTOLVERNDATAADJ"})
                    || (isProgram(form, "COUNTYTOLVERNDATAAUDITADJ") && m_resCounty != county)) {
                    // The new-record lists of these screens offer the districts of the county of residence.
                    c.push_back(eq("LEA_TYPE", 3));
                } else if (isProgram(form, "COUNTYTOLVERNDATAAUDITADJ")) {
                    // In its own county the audit adjustment's list offers the county office too.
                    c.push_back({QStringLiteral("LEA_TYPE IN (2, 3)")});
                }
                need(c, what, supplementResidence);
            }
            m_resDistrict = resDistrict;
        } else if (check == KeyCheck::ResidenceDistrictName) {
            need({eq("SCHOOL_DISTRICT_ID", m_resDistrict), eq("SCHOOL_ID", 0), eq("SCHOOL_DISTRICT_NAME", value)},
                "district name", supplementResidence);
        }
    }

    // Runs the check of each row of a walk on the worker threads, rows in
    // order within each run; what the first row (in row order) that fails
    // throws is thrown, as a walk in row order would throw it.
    template <class RowCheck>
    void checkRows(size_t begin, size_t end, RowCheck rowCheck)
    {
        std::mutex guard;
        std::optional<std::pair<size_t, std::exception_ptr>> first;
        forEachChunk(end - begin, [&](size_t from, size_t to) {
            for (size_t r = begin + from; r < begin + to; ++r) {
                try {
                    rowCheck(r);
                } catch (...) {
                    const std::lock_guard lock(guard);
                    if (!first || r < first->first)
                        first.emplace(r, std::current_exception());
                    return;
                }
            }
        });
        if (first)
            std::rethrow_exception(first->second);
    }

    // The grade and period kind of each class size row, and the grades
    // each district reports (for checkClassSizeDistricts).
    void classSizeRows(const TextSection& s, size_t from, size_t to)
    {
        if (!isProgram(m_file.formName, "BRL_SD_CSP_NEW"))
            return;
        const int gradeColumn = s.columnIndex(QStringLiteral("GRADE"));
        const int fullColumn = s.columnIndex(QStringLiteral("FULL_PERIOD"));
        const int districtColumn = s.columnIndex(QStringLiteral("SCHOOL_DISTRICT_ID"));
        for (size_t r = from; r < to; ++r) {
            const Value& grade = cell(s, r, gradeColumn);
            if (!grade.isNull() && !oneOf(grade.toString(), {"O", "K", "F", "S"}))
                refuse(s.lines[r], QStringLiteral("the grade %1 is none of O, K, F, S").arg(quotedText(grade.toString())));
            if (numberIsNot(cell(s, r, fullColumn), {0, 1}))
                refuse(s.lines[r], QStringLiteral("FULL_PERIOD is neither 0 nor 1"));
            const Value& district = cell(s, r, districtColumn);
            if (district.isNull())
                continue;
            DistrictGrades& c = m_districtGrades[district.toLong()];
            if (c.firstLine == 0)
                c.firstLine = s.lines[r];
            if (grade.isNull())
                continue;
            (grade.toString() == QLatin1String("S") ? c.s : c.other) += 1;
        }
    }

    // Districts that report only grade "S" lines must be open small school districts.
    void checkClassSizeDistricts()
    {
        std::vector<qint32> order(m_districtGrades.keyBegin(), m_districtGrades.keyEnd());
        std::sort(order.begin(), order.end());
        for (const qint32 id : order) {
            const DistrictGrades c = m_districtGrades.value(id);
            if (c.s > 0 && c.other == 0
                && !m_lookups.found("KIV_LEAS", {eq("LEA_TYPE", 3), flag("SMALL_DISTRICT"), eq("SCHOOL_DISTRICT_ID", id),
                                                 eq("COUNTY_ID", m_context.CountyID)})) {
                refuse(c.firstLine, QStringLiteral("district %1 reports only grade S lines and is no small school district").arg(id));
            }
        }
    }

    // Tax, block-grant and period rules.
    void firstWalk(const TextSection& s, size_t from, size_t to)
    {
        const QString& form = m_file.formName;
        const bool tax = isProgram(form, "TAX");
        const bool blockGrant = isProgram(form, "ATT_CS_BG_U");
        bool anyDecimal = false;
        for (const auto& column : s.columns)
            anyDecimal = anyDecimal || (isDecimalColumn(column) && column.name != QLatin1String("CERT_KEY"));
        const bool edsCs = isProgram(form, "EDS_CS");
        const bool taxMisc = isProgram(form, "TAXMISC");
        const int periodColumn = s.columnIndex(QStringLiteral("PERIOD_ID"));
        checkRows(from, to, [&](size_t r) {
            const qint32 line = s.lines[r];
            if (anyDecimal && tax) {
                const Value type = s.value(r, QStringLiteral("TAXTYPE"));
                const int at = s.columnIndex(QStringLiteral("TAXTYPE"));
                if (at >= 0 && isDecimalColumn(s.columns[size_t(at)]) && numberIsNot(type, {0, 1}))
                    refuse(line, QStringLiteral("TAXTYPE is neither 0 nor 1"));
                const Value res = s.value(r, QStringLiteral("RES_SCHOOL_DISTRICT_ID"));
                const auto typeNumber = numberOf(type);
                if (typeNumber && !res.isNull()) {
                    const auto firstTwo = numberOf(Value(textOf(res).left(2)));
                    const bool countyCode = firstTwo && *firstTwo == 10;
                    if (*typeNumber == 1 && countyCode)
                        refuse(line, QStringLiteral("a district tax row names a county office district of residence"));
                    if (*typeNumber == 0 && !countyCode)
                        refuse(line, QStringLiteral("a county tax row names a district of residence that is no county office"));
                }
            }
            if (anyDecimal && blockGrant) {
                if (numberIsNot(s.value(r, QStringLiteral("TYPE")), {1, 2, 11}))
                    refuse(line, QStringLiteral("TYPE is none of 1, 2, 11"));
                if (numberIsNot(s.value(r, QStringLiteral("FORM_NO")), {43, 45}))
                    refuse(line, QStringLiteral("FORM_NO is neither 43 nor 45"));
            }
            if (edsCs && numberIsNot(cell(s, r, periodColumn), {1, 2}))
                refuse(line, QStringLiteral("PERIOD_ID is neither 1 nor 2"));
            if (taxMisc && numberIsNot(cell(s, r, periodColumn), {3})) {
                refuse(line, QStringLiteral("TAXMISC rows come in for period 3 (Annual) only; PERIOD_ID is %1")
                                 .arg(textOf(cell(s, r, periodColumn))));
            }
        });
    }

    // Class size rules.
    void secondWalk(const TextSection& s, size_t from, size_t to)
    {
        if (!isProgram(m_file.formName, "BRL_SD_CSP_NEW"))
            return;
        const int gradeColumn = s.columnIndex(QStringLiteral("GRADE"));
        const int averageColumn = s.columnIndex(QStringLiteral("AVG_CLASS_ENROLL_SIZE"));
        const int schoolColumn = s.columnIndex(QStringLiteral("SCHOOL_ID"));
        const int classesColumn = s.columnIndex(QStringLiteral("NO_CLASSES_SIZE"));
        const int fractionColumn = s.columnIndex(QStringLiteral("FRACTION_IN_SESSION"));
        const int fullColumn = s.columnIndex(QStringLiteral("FULL_PERIOD"));
        const int periodColumn = s.columnIndex(QStringLiteral("PERIOD_ID"));
        checkRows(from, to, [&](size_t r) {
            const qint32 line = s.lines[r];
            const Value& grade = cell(s, r, gradeColumn);
            const bool known = !grade.isNull();
            const bool gradeNotF = known && grade.toString() != QLatin1String("F");
            const bool gradeNotS = known && grade.toString() != QLatin1String("S");
            const Value& average = cell(s, r, averageColumn);
            if (!average.isNull()) {
                const QString text = textOf(average).trimmed();
                const qsizetype most = gradeNotF ? 2 : 7;
                if (text.size() > most)
                    refuse(line, tooLongReason(QStringLiteral("AVG_CLASS_ENROLL_SIZE ") + quotedText(text), most));
            }
            const auto school = numberOf(cell(s, r, schoolColumn));
            if (gradeNotS && school && *school > 0)
                refuse(line, QStringLiteral("only grade S lines belong to a school"));
            const Value& classes = cell(s, r, classesColumn);
            if (!classes.isNull()) {
                const QString text = textOf(classes).trimmed();
                if (text.size() > 4)
                    refuse(line, tooLongReason(QStringLiteral("NO_CLASSES_SIZE ") + quotedText(text), 4));
            }
            const Value& fraction = cell(s, r, fractionColumn);
            if (!fraction.isNull()) {
                const QString text = textOf(fraction).trimmed();
                const qsizetype point = text.indexOf(QLatin1Char('.'));
                const double whole = point >= 0 ? text.left(point).toDouble() : text.toDouble();
                const double digits = point >= 0 ? text.mid(point + 1).toDouble() : 0;
                const auto full = numberOf(cell(s, r, fullColumn));
                const auto figure = [&text] { return QStringLiteral("FRACTION_IN_SESSION ") + quotedText(text); };
                if (gradeNotF && full && *full == 1 && point >= 0 && whole > 0)
                    refuse(line, figure() + QStringLiteral(" is too large for a part period"));
                if (gradeNotF && full && *full == 0
                    && (point >= 0 ? (whole > 1 || digits > 0) : text.toDouble() > 1))
                    refuse(line, figure() + QStringLiteral(" does not fit a full period"));
                if (!gradeNotF && (point >= 0 ? text.left(point).size() : text.size()) > 7)
                    refuse(line, tooWideReason(figure(), 7));
            }
            if (numberIsNot(cell(s, r, periodColumn), {2}))
                refuse(line, QStringLiteral("class size penalties are P-2 lines"));
        });
    }

    static bool validDateText(const Value& value)
    {
        if (value.isNull())
            return true;
        if (value.type() == Value::Type::Date)
            return true;
        const QString text = value.toString().trimmed();
        if (text.isEmpty() || text == QLatin1String("__/__/____"))
            return true;
        return QDate::fromString(text, QStringLiteral("M/d/yyyy")).isValid()
            || QDate::fromString(text, Qt::ISODate).isValid();
    }

    static QString trimmed(const TextSection& s, size_t r, const char* column)
    {
        return s.value(r, QLatin1String(column)).toString().trimmed();
    }

    // Context, dates and directories.
    void thirdWalk(const TextSection& s, size_t from, size_t to)
    {
        const QString& form = m_file.formName;
        auto differs = [](const Value& v, qint32 expected) { return numberIsNot(v, {double(expected)}); };
        const int periodColumn = s.columnIndex(QStringLiteral("PERIOD_ID"));
        const int yearColumn = s.columnIndex(QStringLiteral("FISCAL_YEAR"));
        const int countyColumn = s.columnIndex(QStringLiteral("COUNTY_ID"));
        const int districtColumn = s.columnIndex(QStringLiteral("SCHOOL_DISTRICT_ID"));
        const int schoolColumn = s.columnIndex(QStringLiteral("SCHOOL_ID"));
        const bool countyKeyed = !isAnyProgram(form, {"SENPSLCI", "SECOSTPOOL", "INFANTFUNDING"});
        const bool blockGrant = isAnyProgram(form, {"ATT_CS_BG_U", "ATTCSBGCOE", "ATTCSSBC", "ATTCSEHS"});
        const bool costPool = isProgram(form, "SECOSTPOOL");
        const bool mentalHealth = isProgram(form, "SELPAMENTALHEALTH");
        const bool nonpublic = isProgram(form, "SENPSLCI");
        const bool infant = isProgram(form, "INFANTFUNDING");
        const bool selpa = isAnyProgram(form, {"SELPAADAALLOC", "SPEDTAXALLOC"});
        const int userAddedColumn = s.columnIndex(QStringLiteral("USERADDED"));
        askOpenings(s, from, to, countyColumn, districtColumn, schoolColumn);
        checkRows(from, to, [&](size_t r) {
            const qint32 line = s.lines[r];
            if (differs(cell(s, r, periodColumn), m_context.ReportPeriod)
                || differs(cell(s, r, yearColumn), m_context.ReportYear))
                refuse(line, QStringLiteral("the row is not of the working fiscal year and period"));
            if (countyKeyed && differs(cell(s, r, countyColumn), m_context.CountyID))
                refuse(line, QStringLiteral("the row is not of the working county"));
            const Value& county = cell(s, r, countyColumn);
            const Value& district = cell(s, r, districtColumn);
            const Value& school = cell(s, r, schoolColumn);
            if (const auto outside = m_scope->refusal(county, district, school)) {
                // Where the screen does not open at the row's LEA, these
                // programs' own rules first tell the kind of LEA they need.
                if ((mentalHealth || infant) && m_scope->screenClosedFor(county, district, school)) {
                    if (mentalHealth)
                        mentalHealthAtSelpa(s, r, countyColumn, districtColumn, schoolColumn);
                    else
                        infantSelpa(s, r);
                }
                refuse(line, *outside);
            }
            auto dateRule = [&](const char* column) {
                if (!validDateText(s.value(r, QLatin1String(column))))
                    refuse(line, QStringLiteral("%1 is not a date").arg(QLatin1String(column)));
            };
            auto need = [&](bool ok, const char* what) {
                if (!ok)
                    refuse(line, QStringLiteral("%1 is not in its directory").arg(QLatin1String(what)));
            };
            // The row's LEA with the SELPA location it names, which is the LEA's AU_COUNTY.
            auto leaLookup = [&] {
                const Value location = s.value(r, QStringLiteral("SELPALOCATION"));
                if (!m_lookups.found("KIV_LEAS", {eq("SCHOOL_DISTRICT_ID", district), eq("SCHOOL_ID", school),
                                                  eq("COUNTY_ID", county), eq("AU_COUNTY", location)})) {
                    refuse(line, QStringLiteral("the LEA %1 of SELPA location %2 (SelpaLocation) is not in the LEA directory")
                                     .arg(leaCodeText(county, district, school), quotedText(textOf(location))));
                }
            };
            if (blockGrant) {
                dateRule("DATER");
            } else if (costPool) {
                dateRule("StudentBirthDate");
                dateRule("StudentPlacementDate");
                leaLookup();
                need(m_lookups.found("KivNps", {eq("NpsCode", trimmed(s, r, "LICENSENUMBER")), eq("NpsName", trimmed(s, r, "NAME"))}),
                     "the nonpublic school");
                if (numberIsNot(cell(s, r, userAddedColumn), {0})) {
                    refuse(line, QStringLiteral("%1 is %2: the provider was added by the user")
                                     .arg(s.columns[size_t(userAddedColumn)].name, textOf(cell(s, r, userAddedColumn))));
                }
            } else if (mentalHealth) {
                mentalHealthAtSelpa(s, r, countyColumn, districtColumn, schoolColumn);
                dateRule("StudentBirthDate");
                dateRule("StudentPlacementDate");
                leaLookup();
            } else if (nonpublic) {
                leaLookup();
                const auto type = numberOf(s.value(r, QStringLiteral("NPSNPATYPEID")));
                if (type && *type == 0) {
                    need(m_lookups.found("KivNps", {eq("NpsCode", trimmed(s, r, "CODE")), eq("NpsName", trimmed(s, r, "NAME"))}),
                         "the nonpublic school");
                } else if (type && *type == 1) {
                    need(m_lookups.found("KivNpa", {eq("NpaCode", trimmed(s, r, "CODE")), eq("NpaName", trimmed(s, r, "NAME"))}),
                         "the nonpublic agency");
                    need(m_lookups.found("KivLci", {eq("LciLicenseNumber", trimmed(s, r, "lcilicensenumber")),
                                                    eq("LciName", trimmed(s, r, "lciNAME"))}),
                         "the licensed institution");
                }
            } else if (infant) {
                infantSelpa(s, r);
            } else if (selpa) {
                need(m_lookups.found("KIV_LEAS", {eq("LEA_TYPE", 5), eq("SELPA_NAME", trimmed(s, r, "RESSCHOOLDISTNAME")),
                                                  eq("COUNTY_ID", s.value(r, QStringLiteral("COUNTY_ID"))),
                                                  eq("SCHOOL_ID", s.value(r, QStringLiteral("SCHOOL_ID"))),
                                                  eq("SCHOOL_DISTRICT_ID", s.value(r, QStringLiteral("RES_SCHOOL_DISTRICT_ID")))}),
                     "the SELPA");
            }
        });
    }

    // A SELPA mental health row's screen opens on a SELPA's row only and keeps its rows there.
    void mentalHealthAtSelpa(const TextSection& s, size_t r, int countyColumn, int districtColumn, int schoolColumn)
    {
        const Value& county = cell(s, r, countyColumn);
        const Value& district = cell(s, r, districtColumn);
        const Value& school = cell(s, r, schoolColumn);
        if (!m_lookups.found("KIV_LEAS", {eq("COUNTY_ID", county), eq("SCHOOL_DISTRICT_ID", district),
                                          eq("SCHOOL_ID", school), eq("LEA_TYPE", 5)})) {
            refuse(s.lines[r], QStringLiteral("SELPAMENTALHEALTH rows come in at a SELPA only; the row is of LEA %1")
                                   .arg(leaCodeText(county, district, school)));
        }
    }

    // An infant funding row is of a SELPA with an infant program. A SELPA
    // the directory holds without one is told apart from one it lacks.
    void infantSelpa(const TextSection& s, size_t r)
    {
        const Value& county = s.value(r, QStringLiteral("COUNTY_ID"));
        const Value& district = s.value(r, QStringLiteral("SCHOOL_DISTRICT_ID"));
        const Value& school = s.value(r, QStringLiteral("SCHOOL_ID"));
        const std::vector<Condition> selpa{eq("SCHOOL_DISTRICT_ID", district), eq("SCHOOL_ID", school),
                                           eq("COUNTY_ID", county), eq("LEA_TYPE", 5)};
        std::vector<Condition> withProgram = selpa;
        withProgram.push_back(flag("InfantProgram"));
        if (m_lookups.found("KIV_LEAS", withProgram))
            return;
        if (!m_lookups.found("KIV_LEAS", selpa))
            refuse(s.lines[r], QStringLiteral("the SELPA is not in its directory"));
        refuse(s.lines[r], QStringLiteral("the SELPA %1 has no infant program in its directory")
                               .arg(leaCodeText(county, district, school)));
    }

    // Asks the scope whether the program's screen opens at each LEA that
    // rows from..to open it at and that is not asked yet: here, before the
    // rows are checked on the worker threads, which read nothing of it. A
    // question that fails refuses the file at the first row naming that LEA;
    // the database failing under it ends the checks as the database's failure.
    void askOpenings(const TextSection& s, size_t from, size_t to, int countyColumn, int districtColumn, int schoolColumn)
    {
        std::vector<std::pair<TextImportScope::Lea, size_t>> unasked;
        QSet<TextImportScope::Lea> named;
        for (size_t r = from; r < to; ++r) {
            const auto lea = m_scope->unaskedOpening(cell(s, r, countyColumn), cell(s, r, districtColumn), cell(s, r, schoolColumn));
            if (lea && !named.contains(*lea)) {
                named.insert(*lea);
                unasked.emplace_back(*lea, r);
            }
        }
        if (unasked.empty())
            return;
        std::unique_lock<SharedConnectionGuard> lock;
        if (m_connectionGuard)
            lock = std::unique_lock(*m_connectionGuard);
        for (const auto& [lea, r] : unasked) {
            try {
                m_scope->askOpening(m_connection, lea);
            } catch (const std::exception& e) {
                unlessTheDatabaseFailed(std::current_exception());
                refuse(s.lines[r], QStringLiteral("whether %1 opens at LEA %2 could not be read (%3)")
                                       .arg(m_file.formName, leaCodeText(Value(qint32(lea.county)), Value(qint32(lea.district)), Value(qint32(lea.school))),
                                           QString::fromUtf8(e.what())));
            }
        }
    }

    enum class Outcome { Read, Failed, None, NoSection };

    // Reads and checks the next further section. A section that fails a
    // rule is not imported (None); a transfer row of a wrong transfer type
    // or a value that does not convert refuses the whole file (Failed, at
    // failedLine).
    Outcome loadSection(size_t& at, const QStringList& allowed, TextSection& section, QString& why, qint32& failedLine)
    {
        const StagedTextCheck::Lines& lines = *m_lines;
        if (at >= lines.size())
            return Outcome::NoSection;
        const qint32 headLine = m_firstLine + qint32(at);
        const QString name = lineTableName(lines[at].toString());
        ++at;
        QString storage;
        for (const QString& a : allowed) {
            if (a.compare(name, Qt::CaseInsensitive) == 0)
                storage = a;
        }
        section = storage.isEmpty() ? TextSection{} : openSection(name, storage);
        section.table = name;
        if (section.columns.empty()) {
            why = QStringLiteral("line %1: %2 is not a section of this program").arg(headLine).arg(name);
            at = lines.size();
            return Outcome::None;
        }
        const QString upper = name.toUpper();
        // The first line with a value that breaks its column's rules or an
        // empty decimal value (0: none), and what its value broke where that
        // is told; it fails the file once the rules that skip the section
        // have passed.
        qint32 unfitLine = 0;
        QString unfitProblem;
        const auto unfit = [&](qint32 line, const QString& problem = QString()) {
            if (unfitLine && unfitLine <= line)
                return;
            unfitLine = line;
            unfitProblem = problem;
        };
        const std::vector<ColumnPlan> plan = planOf(section, false);
        for (; at < lines.size(); ++at) {
            const qint32 line = m_firstLine + qint32(at);
            const QStringView rest = lineRestView(lines[at]);
            if (rest == QLatin1String("End")) {
                ++at;
                break;
            }
            auto none = [&](const QString& problem) {
                why = QStringLiteral("line %1: %2").arg(line).arg(problem);
                at = lines.size();
                return Outcome::None;
            };
            if (isBlankText(rest))
                return none(QStringLiteral("the line is empty"));
            if (qint32(rest.count(QLatin1Char(','))) + 1 != qint32(section.columns.size()))
                return none(QStringLiteral("the line does not have the %1 values of %2").arg(section.columns.size()).arg(name));
            try {
                section.rows.push_back(rowOf(section, plan, rest, line));
            } catch (const Refusal& refusal) {
                unfit(line, refusal.problem);
                section.rows.emplace_back(section.columns.size(), Value::null());
            }
            section.lines.push_back(line);
        }
        auto differs = [](const Value& v, qint32 expected) { return numberIsNot(v, {double(expected)}); };
        for (size_t r = 0; r < section.rows.size(); ++r) {
            const qint32 line = section.lines[r];
            auto none = [&](const QString& problem) {
                why = QStringLiteral("line %1: %2").arg(line).arg(problem);
                at = lines.size();
                return Outcome::None;
            };
            auto v = [&](const char* column) { return section.value(r, QLatin1String(column)); };
            if (differs(v("PERIOD_ID"), m_context.ReportPeriod) || differs(v("FISCAL_YEAR"), m_context.ReportYear))
                return none(QStringLiteral("the row is not of the working fiscal year and period"));
            const bool infant = upper == QLatin1String("INFANTFUNDINGALLOCATION") || upper == QLatin1String("INFANTFUNDINGTRANSFER");
            if (!infant && differs(v("COUNTY_ID"), m_context.CountyID))
                return none(QStringLiteral("the row is not of the working county"));
            auto name = [&](const char* column) {
                const Value value = v(column);
                return value.isNull() ? value : Value(value.toString().trimmed());
            };
            std::vector<std::vector<Condition>> lookups;
            if (upper == QLatin1String("INFANTFUNDINGTRANSFER")) {
                lookups.push_back({eq("LEA_TYPE", 5), eq("SCHOOL_DISTRICT_NAME", name("SELPAAUNAME")),
                                   eq("SCHOOL_ID", v("SELPAAUSCHOOLID")), eq("SCHOOL_DISTRICT_ID", v("SELPAAU"))});
                lookups.push_back({eq("SCHOOL_DISTRICT_NAME", name("SELPADISTRICTNAME")),
                                   eq("SCHOOL_ID", v("SELPADISTSCHOOLID")), eq("SCHOOL_DISTRICT_ID", v("SELPADIST"))});
            }
            if (upper == QLatin1String("INFANTFUNDINGALLOCATION")) {
                lookups.push_back({eq("SCHOOL_ID", v("SELPAAUDISTSCHOOLID")), eq("SCHOOL_DISTRICT_ID", v("SELPAAUDIST")),
                                   flag("AllocationProgram")});
            }
            lookups.push_back({eq("COUNTY_ID", v("COUNTY_ID")), eq("SCHOOL_ID", v("SCHOOL_ID")),
                               eq("SCHOOL_DISTRICT_ID", v("SCHOOL_DISTRICT_ID"))});
            if (upper == QLatin1String("ATTCSBGCOEADA"))
                lookups.push_back({eq("COUNTY_ID", v("RES_COUNTY_ID")), eq("SCHOOL_DISTRICT_ID", v("RES_SCHOOL_DISTRICT_ID"))});
            for (auto& conditions : lookups) {
                // A column the section's table does not hold leaves its filter out of the lookup.
                std::erase_if(conditions, [](const Condition& c) { return c.value && c.value->isNull(); });
                if (!m_lookups.found("KIV_LEAS", conditions))
                    return none(QStringLiteral("the row's LEA is not in the LEA directory"));
            }
        }
        for (size_t r = 0; r < section.rows.size(); ++r) {
            const qint32 line = section.lines[r];
            for (size_t c = 0; c < section.columns.size(); ++c) {
                const auto& column = section.columns[c];
                if (!core::isAmountColumn(column))
                    continue;
                const Value& value = section.rows[r][c];
                // An empty decimal value has no text to measure: the section's values are incomplete.
                if (value.isNull()) {
                    if (isDecimalColumn(column))
                        unfit(line);
                } else {
                    if (charactersBeforePoint(value) > MaxFurtherSectionWholeCharacters) {
                        why = QStringLiteral("line %1: ").arg(line)
                            + tooWideReason(column.name + u' ' + significantText(value.toDouble()),
                                MaxFurtherSectionWholeCharacters);
                        at = lines.size();
                        return Outcome::None;
                    }
                }
                if (upper == QLatin1String("INFANTFUNDINGTRANSFER") && numberIsNot(section.value(r, QStringLiteral("TRTYPE")), {1, 2})) {
                    why = QStringLiteral("the transfer type is neither 1 nor 2");
                    failedLine = line;
                    return Outcome::Failed;
                }
            }
            m_step(QStringLiteral("Lines checked"), qint64(r + 1), qint64(section.rows.size()));
        }
        if (unfitLine) {
            why = unfitProblem.isEmpty()
                ? QStringLiteral("a value of the %1 section does not fit its column or is empty").arg(name)
                : unfitProblem;
            failedLine = unfitLine;
            return Outcome::Failed;
        }
        const int countyColumn = section.columnIndex(QStringLiteral("COUNTY_ID"));
        const int districtColumn = section.columnIndex(QStringLiteral("SCHOOL_DISTRICT_ID"));
        const int schoolColumn = section.columnIndex(QStringLiteral("SCHOOL_ID"));
        askOpenings(section, 0, section.rows.size(), countyColumn, districtColumn, schoolColumn);
        for (size_t r = 0; r < section.rows.size(); ++r) {
            if (const auto outside = m_scope->refusal(cell(section, r, countyColumn), cell(section, r, districtColumn),
                    cell(section, r, schoolColumn))) {
                why = *outside;
                failedLine = section.lines[r];
                return Outcome::Failed;
            }
        }
        return Outcome::Read;
    }

    // The sections that follow the section headed at line `head` of the
    // lines after the program's: the table of each head line, the line after
    // an End line.
    QStringList sectionsAfter(size_t head) const
    {
        const StagedTextCheck::Lines& lines = *m_lines;
        const auto isEnd = [&](size_t at) { return lineRestView(lines[at]) == QLatin1String("End"); };
        QStringList names;
        for (size_t at = head + 1; at + 1 < lines.size(); ++at) {
            if (isEnd(at) && !isEnd(at + 1) && !isBlankText(lines[at + 1]))
                names << lineTableName(lines[at + 1].toString());
        }
        return names;
    }

    // The sections the lines after the program's hold from line `at` on:
    // the first line that is neither blank nor an End line heads the first.
    QStringList sectionsFrom(size_t at) const
    {
        const StagedTextCheck::Lines& lines = *m_lines;
        while (at < lines.size() && (isBlankText(lines[at]) || lineRestView(lines[at]) == QLatin1String("End")))
            ++at;
        if (at >= lines.size())
            return {};
        return QStringList{lineTableName(lines[at].toString())} + sectionsAfter(at);
    }

    // The further sections the program takes, in file order; the reading
    // ends at a section skipped or after the last one the program takes,
    // and the sections after it are named as not read.
    void furtherSections(size_t& at)
    {
        const QStringList allowed = furtherSectionsOf(m_file.formName);
        const bool infant = m_file.formName.toUpper() == QLatin1String("INFANTFUNDING");
        for (int step = 0; step < allowed.size(); ++step) {
            TextSection section;
            QString why;
            qint32 failedLine = 0;
            const size_t head = at;
            const Outcome outcome = loadSection(at, allowed, section, why, failedLine);
            if (outcome == Outcome::NoSection)
                return;
            if (outcome == Outcome::Failed)
                refuse(failedLine, why);
            if (outcome == Outcome::None) {
                m_file.skippedSections << QStringLiteral("%1 (%2)").arg(section.table, why);
                m_file.unreadSections = sectionsAfter(head);
                return;
            }
            const QString upper = section.table.toUpper();
            if (upper == QLatin1String("INFANTFUNDINGALLOCATION"))
                m_file.mblnAllocationSection = true;
            else if (upper == QLatin1String("INFANTFUNDINGTRANSFER"))
                m_file.mblnTransferSection = true;
            else
                m_file.mblnBgCoeAdaSection = true;
            m_file.sections.push_back(std::move(section));
            // After the allocation section only the transfer section may follow.
            if (!infant || upper != QLatin1String("INFANTFUNDINGALLOCATION"))
                break;
        }
        m_file.unreadSections = sectionsFrom(at);
    }

    const core::clsGlobalParam& m_context;
    platform::db::Connection& m_connection;
    SharedConnectionGuard* m_connectionGuard;
    StagedTextCheck::Step m_step;
    Lookups m_lookups;
    CheckedTextFile& m_file;
    std::vector<ColumnPlan> m_mainPlan;
    std::optional<TextImportScope> m_scope; // the LEAs the user may bring in, known with the program
    size_t m_programLines = 0; // the program's data lines
    size_t m_rowsChecked = 0;  // of them, those whose lines were checked
    // The rules of single rows checked block by block, in the order the
    // check of a whole file runs them, and the first failure of each.
    static constexpr size_t RowRules = 4;
    std::array<std::exception_ptr, RowRules> m_ruleFailure{};
    struct DistrictGrades {
        int s = 0;
        int other = 0;
        qint32 firstLine = 0; // the district's first line
    };
    QHash<qint32, DistrictGrades> m_districtGrades; // the grades of the class size rows, by district
    const StagedTextCheck::Lines* m_lines = nullptr; // the lines after the program's, while they are read
    qint32 m_firstLine = 0;                          // the file line of the first of them
    qint32 m_district = 0;
    qint32 m_resCounty = 0;
    qint32 m_resDistrict = 0;
    // The SELPA allocations' district of residence: its column (-1: the
    // program has none), and its field in the line whose keys are checked.
    int m_residenceColumn = -1;
    QStringView m_rowResidence;
    QHash<PassedCheck, CheckState> m_passedChecks;
    struct LastPassed {
        bool valid = false;
        PassedCheck key{};
        CheckState state{};
    };
    std::array<LastPassed, size_t(KeyCheck::ResidenceDistrictName) + 1> m_lastPassed{}; // by key check
    std::vector<QStringView> m_fields; // the fields of the line being read
};

} // namespace

int TextSection::columnIndex(const QString& name) const
{
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

Value TextSection::value(size_t row, const QString& column) const
{
    const int at = columnIndex(column);
    return at < 0 ? Value::null() : rows[row][size_t(at)];
}

bool isDecimalColumn(const platform::db::ColumnInfo& column)
{
    const QString base = column.declaredType.section(QLatin1Char('('), 0, 0).trimmed().toUpper();
    return base == QLatin1String("DECIMAL") || base == QLatin1String("NUMERIC");
}

QString importFailureMessage()
{
    return QStringLiteral("The file selected for import failed due to one or more of the following import criteria: \r\n"
                          "1. Invalid LEA / Charter / Period has been selected\r\n"
                          "2. Insufficient information in the import file\r\n"
                          "3. Corrupted Data in the import file\r\n");
}

QString refusalMessage(const TextCheckResult& result)
{
    if (result.problem.isEmpty())
        return importFailureMessage();
    const QString where = result.failureLine > 0 ? QStringLiteral("Line %1: ").arg(result.failureLine) : QString();
    return importFailureMessage() + QStringLiteral("\r\n") + where + result.problem + QLatin1Char('.');
}

struct StagedTextCheck::Parts {
    CheckedTextFile file;
    CheckPass pass;
    TextCheckResult result; // the refusal, when refused
    bool refused = false;

    Parts(const core::clsGlobalParam& context, platform::db::Connection& connection, SharedConnectionGuard* connectionGuard,
        Step step)
        : pass(file, context, connection, connectionGuard, std::move(step))
    {
    }

    // A stage of the checks: false once the file was refused. The database
    // failing under it is thrown as TextImportDatabaseFailure, never told as
    // a refusal of the file.
    template <class Stage>
    bool run(Stage stage)
    {
        if (refused)
            return false;
        try {
            stage();
        } catch (const Refusal& refusal) {
            refused = true;
            result.failureLine = refusal.line;
            result.problem = refusal.problem;
        } catch (...) {
            unlessTheDatabaseFailed(std::current_exception());
            throw;
        }
        return !refused;
    }
};

StagedTextCheck::StagedTextCheck(const core::clsGlobalParam& context, platform::db::Connection& connection,
    SharedConnectionGuard* connectionGuard, Step step)
    : m_parts(std::make_unique<Parts>(context, connection, connectionGuard, std::move(step)))
{
}

StagedTextCheck::~StagedTextCheck() = default;

bool StagedTextCheck::readHead(std::optional<QStringView> head, size_t programLines)
{
    return m_parts->run([&] { m_parts->pass.readHead(head, programLines); });
}

bool StagedTextCheck::checkBlock(const Lines& lines, qint32 firstLine, TextSection& rows)
{
    return m_parts->run([&] { m_parts->pass.checkBlock(lines, firstLine, rows); });
}

bool StagedTextCheck::checkEnd(const Lines& further, qint32 firstLine)
{
    return m_parts->run([&] { m_parts->pass.checkEnd(further, firstLine); });
}

bool StagedTextCheck::refusalAhead() const
{
    return m_parts->refused || m_parts->pass.refusalAhead();
}

void StagedTextCheck::readRows(const Lines& lines, qint32 firstLine, TextSection& rows) const
{
    m_parts->pass.readRows(lines, firstLine, rows);
}

bool StagedTextCheck::checkLines(const QStringList& lines)
{
    const Lines views(lines.begin(), lines.end());
    // The program's lines: from the head line to its End line (or the end of the file).
    size_t end = 1;
    while (end < views.size() && lineRestView(views[end]) != QLatin1String("End"))
        ++end;
    const size_t programLines = views.empty() ? 0 : end - 1;
    if (!readHead(views.empty() ? std::nullopt : std::optional(views.front()), programLines))
        return false;
    const Lines program(views.begin() + 1, views.begin() + qsizetype(end));
    if (!checkBlock(program, 2, m_parts->file.main))
        return false;
    const size_t further = std::min(views.size(), end + 1);
    return checkEnd(Lines(views.begin() + qsizetype(further), views.end()), qint32(further + 1));
}

const CheckedTextFile& StagedTextCheck::file() const
{
    return m_parts->file;
}

TextCheckResult StagedTextCheck::takeResult()
{
    TextCheckResult result = std::move(m_parts->result);
    if (!m_parts->refused)
        result.file = std::move(m_parts->file);
    return result;
}

TextCheckResult CheckImportFile(const QStringList& lines, const core::clsGlobalParam& context,
    platform::db::Connection& connection)
{
    StagedTextCheck check(context, connection);
    check.checkLines(lines);
    return check.takeResult();
}

} // namespace exchange
