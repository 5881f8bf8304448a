/*
 * Turns criteria text into a small tree of comparisons joined by AND and OR, and tests rows
 * against it. FilterParser reads the text and appends nodes to the filter; allEqual builds the
 * same kind of tree without any parsing. The nodes lie in one vector and name their children by
 * index. Between building and matching, resolveFields has to turn the field names into column
 * indexes, which evaluate then uses to reach the cells.
 */
#include "platform/db/RecordFilter.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldType.h"

#include <exception>
#include <limits>

namespace platform::db {

namespace {

// Also decides where a keyword ends: AND followed by one of these characters is not read as the
// keyword.
bool isNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

} // namespace

// Recursive descent over the text form described in the header.
class FilterParser {
public:
    // The text is held by reference and has to outlive the parser; RecordFilter::parse passes the
    // filter's own copy.
    FilterParser(RecordFilter& filter, const QString& text)
        : m_filter(filter)
        , m_text(text)
    {
    }

    void parse()
    {
        // Blank text adds no node and leaves the root unset, which makes a filter that matches
        // every row.
        skipBlanks();
        if (atEnd())
            return;
        m_filter.m_root = orExpression();
        skipBlanks();
        // Text left over after a complete condition is an error, as the second field in "A = 1 B =
        // 2".
        if (!atEnd())
            fail(QStringLiteral("unexpected text"));
    }

private:
    // Each operand of OR is a whole AND chain, which gives AND its closer binding: "A = 1 OR B = 2
    // AND C = 3" becomes Or(A, And(B, C)). Chains of one operator group from the left.
    int orExpression()
    {
        int left = andExpression();
        while (takeWord(QStringLiteral("OR")))
            left = combine(RecordFilter::Node::Kind::Or, left, andExpression());
        return left;
    }

    int andExpression()
    {
        int left = primary();
        while (takeWord(QStringLiteral("AND")))
            left = combine(RecordFilter::Node::Kind::And, left, primary());
        return left;
    }

    // Both children already have their indexes when the parent is added, so a parent stands after
    // its children in the vector and the root of the whole text comes last.
    int combine(RecordFilter::Node::Kind kind, int left, int right)
    {
        RecordFilter::Node node;
        node.kind = kind;
        node.left = left;
        node.right = right;
        return m_filter.addNode(std::move(node));
    }

    int primary()
    {
        skipBlanks();
        // A parenthesis starts again at the loosest level, so an OR inside it is complete before
        // an AND outside can take it.
        if (take(QLatin1Char('('))) {
            const int inner = orExpression();
            skipBlanks();
            if (!take(QLatin1Char(')')))
                fail(QStringLiteral("missing )"));
            return inner;
        }
        RecordFilter::Node node;
        node.fieldName = fieldName();
        node.op = comparison();
        node.literal = literal();
        return m_filter.addNode(std::move(node));
    }

    QString fieldName()
    {
        skipBlanks();
        if (take(QLatin1Char('['))) {
            // Between brackets every character up to the first ] belongs to the name, blanks
            // included, which is how a name such as Line Name can be written.
            const qsizetype close = m_text.indexOf(QLatin1Char(']'), m_pos);
            if (close < 0)
                fail(QStringLiteral("missing ]"));
            const QString name = m_text.mid(m_pos, close - m_pos);
            m_pos = close + 1;
            return name;
        }
        const qsizetype start = m_pos;
        while (!atEnd() && isNameChar(m_text[m_pos]))
            ++m_pos;
        if (m_pos == start)
            fail(QStringLiteral("a field name is expected"));
        return m_text.mid(start, m_pos - start);
    }

    RecordFilter::Op comparison()
    {
        skipBlanks();
        using Op = RecordFilter::Op;
        if (take(QLatin1Char('=')))
            return Op::Equal;
        if (take(QLatin1Char('<'))) {
            // The longer operators are tried before the single sign, otherwise "<>" would be read
            // as "<" and the ">" would be left for the literal.
            if (take(QLatin1Char('>')))
                return Op::NotEqual;
            return take(QLatin1Char('=')) ? Op::LessEqual : Op::Less;
        }
        if (take(QLatin1Char('>')))
            return take(QLatin1Char('=')) ? Op::GreaterEqual : Op::Greater;
        fail(QStringLiteral("a comparison (=, <>, <, <=, >, >=) is expected"));
    }

    Value literal()
    {
        skipBlanks();
        if (take(QLatin1Char('\'')))
            return Value(quoted(QLatin1Char('\'')));
        if (take(QLatin1Char('#'))) {
            const QString text = quoted(QLatin1Char('#'));
            // The ISO form is tried first, then the date conversion of Value for forms such as
            // 1/31/2024.
            QDateTime date = parseStoredDate(text);
            if (!date.isValid())
                date = Value(text).toDateTime();
            if (!date.isValid())
                fail(QStringLiteral("#%1# is no date").arg(text));
            return Value(date);
        }
        // The words come before the number, which is the last choice and reports the error when
        // nothing fits.
        if (takeWord(QStringLiteral("NULL")))
            return Value::null();
        if (takeWord(QStringLiteral("TRUE")))
            return Value(true);
        if (takeWord(QStringLiteral("FALSE")))
            return Value(false);
        return number();
    }

    // The text up to the closing `quote`; a doubled quote stands for one.
    QString quoted(QChar quote)
    {
        QString text;
        while (!atEnd()) {
            const QChar c = m_text[m_pos++];
            if (c != quote) {
                text += c;
            } else if (!atEnd() && m_text[m_pos] == quote) {
                // Two quotes in a row add one and reading goes on: from O''Brien' this collects
                // O'Brien and stops after the last quote.
                text += c;
                ++m_pos;
            } else {
                return text;
            }
        }
        fail(QStringLiteral("missing closing %1").arg(quote));
    }

    // Collects the characters a number may have and lets Qt judge them. "45" becomes a Long;
    // "3000000000" exceeds 32 bits and becomes a Double, as do "12.5" and "1e5". When no number
    // stands here the collected text is empty, both conversions fail and the error is thrown.
    Value number()
    {
        const qsizetype start = m_pos;
        if (!atEnd() && (m_text[m_pos] == QLatin1Char('-') || m_text[m_pos] == QLatin1Char('+')))
            ++m_pos;
        while (!atEnd() && (m_text[m_pos].isDigit() || m_text[m_pos] == QLatin1Char('.')))
            ++m_pos;
        if (!atEnd() && (m_text[m_pos] == QLatin1Char('E') || m_text[m_pos] == QLatin1Char('e'))) {
            ++m_pos;
            if (!atEnd() && (m_text[m_pos] == QLatin1Char('-') || m_text[m_pos] == QLatin1Char('+')))
                ++m_pos;
            while (!atEnd() && m_text[m_pos].isDigit())
                ++m_pos;
        }
        const QString text = m_text.mid(start, m_pos - start);
        bool ok = false;
        const qlonglong whole = text.toLongLong(&ok);
        if (ok && whole >= std::numeric_limits<std::int32_t>::min()
            && whole <= std::numeric_limits<std::int32_t>::max())
            return Value(int(whole));
        const double real = text.toDouble(&ok);
        if (!ok || (!atEnd() && isNameChar(m_text[m_pos])))
            fail(QStringLiteral("a value (a number, 'text', #date#, True, False or Null) is expected"));
        return Value(real);
    }

    bool takeWord(const QString& word)
    {
        skipBlanks();
        const qsizetype end = m_pos + word.size();
        if (end > m_text.size() || m_text.mid(m_pos, word.size()).compare(word, Qt::CaseInsensitive) != 0)
            return false;
        // The word must end here: the OR in "ORDER" is followed by a name character and is not
        // taken.
        if (end < m_text.size() && isNameChar(m_text[end]))
            return false;
        m_pos = end;
        return true;
    }

    bool take(QChar c)
    {
        if (atEnd() || m_text[m_pos] != c)
            return false;
        ++m_pos;
        return true;
    }

    void skipBlanks()
    {
        while (!atEnd() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    bool atEnd() const { return m_pos >= m_text.size(); }

    [[noreturn]] void fail(const QString& what) const
    {
        // Positions are reported from 1, while m_pos counts from 0.
        throw DbError(QStringLiteral("Cannot read the criteria \"%1\" at position %2: %3")
                          .arg(m_text)
                          .arg(m_pos + 1)
                          .arg(what),
                      DbError::BadCriteria);
    }

    RecordFilter& m_filter;
    const QString& m_text;
    qsizetype m_pos = 0;
};

RecordFilter RecordFilter::parse(const QString& text)
{
    RecordFilter filter;
    filter.m_text = text;
    // The text is stored in the filter first, because the parser refers to it there and
    // resolveFields quotes it in its errors.
    FilterParser(filter, filter.m_text).parse();
    return filter;
}

// Grows the tree to the left: the first comparison is the root, and each further one is joined to
// the present root by a new AND. Three conditions give nodes 0, 1, And 2, 3, And 4, with 4 as
// root. Without conditions the filter matches every row.
RecordFilter RecordFilter::allEqual(const std::vector<std::pair<QString, Value>>& conditions)
{
    RecordFilter filter;
    QStringList parts;
    for (const auto& [field, value] : conditions) {
        Node compare;
        compare.fieldName = field;
        // Empty is turned into Null so that evaluate treats it as a test for Null.
        compare.literal = value.isEmpty() ? Value::null() : value;
        const int node = filter.addNode(std::move(compare));
        if (filter.m_root < 0) {
            filter.m_root = node;
        } else {
            Node both;
            both.kind = Node::Kind::And;
            both.left = filter.m_root;
            both.right = node;
            filter.m_root = filter.addNode(std::move(both));
        }
        // Both arguments are filled in by one call, so a "%2" inside a field name is not taken for
        // the place of the literal.
        parts << QStringLiteral("[%1] = %2").arg(field, filterLiteral(value));
    }
    filter.m_text = parts.join(QStringLiteral(" AND "));
    return filter;
}

int RecordFilter::addNode(Node node)
{
    m_nodes.push_back(std::move(node));
    return int(m_nodes.size()) - 1;
}

// The name is kept beside the index, so the filter can be resolved again for other fields. On an
// unknown name the nodes before it are already bound; work on a copy when that matters.
void RecordFilter::resolveFields(const std::function<int(const QString&)>& fieldIndex)
{
    for (Node& node : m_nodes) {
        if (node.kind != Node::Kind::Compare)
            continue;
        node.field = fieldIndex(node.fieldName);
        if (node.field < 0) {
            throw DbError(QStringLiteral("Unknown field \"%1\" in the criteria \"%2\"").arg(node.fieldName, m_text),
                          DbError::BadCriteria);
        }
    }
}

bool RecordFilter::matches(std::span<const Value> row) const
{
    return m_root < 0 || evaluate(m_root, row);
}

// Walks down from the given node, skipping the right side when the left one decides.
bool RecordFilter::evaluate(int index, std::span<const Value> row) const
{
    const Node& node = m_nodes[std::size_t(index)];
    switch (node.kind) {
    case Node::Kind::And:
        return evaluate(node.left, row) && evaluate(node.right, row);
    case Node::Kind::Or:
        return evaluate(node.left, row) || evaluate(node.right, row);
    case Node::Kind::Compare:
        break;
    }
    const Value& cell = row[std::size_t(node.field)];
    // Null is tested by presence, not order, so an ordering such as "< Null" matches no row.
    if (node.literal.isNull()) {
        if (node.op == Op::Equal)
            return cell.isEmptyOrNull();
        return node.op == Op::NotEqual && !cell.isEmptyOrNull();
    }
    // An absent value fails every comparison with a real literal, "<> 5" included.
    if (cell.isEmptyOrNull())
        return false;
    std::optional<int> order;
    try {
        order = Value::compare(cell, node.literal);
    } catch (const std::exception&) {
        return false; // values that cannot be compared do not match
    }
    // Without an order between the two values even "<>" does not match.
    if (!order)
        return false;
    switch (node.op) {
    case Op::Equal: return *order == 0;
    case Op::NotEqual: return *order != 0;
    case Op::Less: return *order < 0;
    case Op::LessEqual: return *order <= 0;
    case Op::Greater: return *order > 0;
    case Op::GreaterEqual: return *order >= 0;
    }
    return false;
}

QString filterLiteral(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Empty:
    case Value::Type::Null:
        return QStringLiteral("Null");
    case Value::Type::Boolean:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case Value::Type::Long:
    case Value::Type::Double:
        return value.keyText();
    case Value::Type::Date:
        // Written in the stored form, for example #2024-01-31T00:00:00#, which literal() reads
        // back through parseStoredDate.
        return QLatin1Char('#') + storedDateText(value.toDateTime()) + QLatin1Char('#');
    case Value::Type::String:
        break;
    }
    QString text = value.toString();
    text.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

} // namespace platform::db
