#pragma once

#include "platform/value/Value.h"

#include <QString>

#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace platform::db {

// A condition on the fields of a recordset row, for Recordset::setFilter and
// Recordset::find, read from the text form recordsets take:
//   Form_No = 45 AND Name = 'O''Brien'
//   type= 1 or type= 11 or type= 2
//   (A = 1 OR A = 2) AND [Line Name] <> Null
// Comparisons are =, <>, <, <=, >, >= between a field and a literal: a text in
// single quotes (quote doubled inside), a number, a date between # signs
// (M/D/YYYY or YYYY-MM-DD), True, False or Null. AND binds closer than OR; the
// words are read without regard to case, field names too. Texts compare without
// regard to case. A Null field matches only "= Null"; "<> Null" matches every
// other value.
class RecordFilter {
public:
    enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual };

    RecordFilter() = default; // matches every row

    // Throws DbError (BadCriteria) on text it cannot read.
    static RecordFilter parse(const QString& text);
    // The safe form for values typed by the user: every field equals its value.
    static RecordFilter allEqual(const std::vector<std::pair<QString, Value>>& conditions);

    bool isEmpty() const { return m_root < 0; }
    const QString& text() const { return m_text; }

    // Binds field names to field indexes; `fieldIndex` gives -1 for an unknown
    // name, which throws DbError (BadCriteria).
    void resolveFields(const std::function<int(const QString&)>& fieldIndex);
    // Call resolveFields first.
    bool matches(std::span<const Value> row) const;

private:
    struct Node {
        enum class Kind { Compare, And, Or } kind = Kind::Compare;
        int left = -1;
        int right = -1;
        QString fieldName;
        int field = -1;
        Op op = Op::Equal;
        Value literal;
    };
    friend class FilterParser;

    int addNode(Node node);
    bool evaluate(int node, std::span<const Value> row) const;

    std::vector<Node> m_nodes;
    int m_root = -1;
    QString m_text;
};

// The text of a literal as the filter text reads it: 'O''Brien', 12.5, #1/31/2024#, Null.
QString filterLiteral(const Value& value);

} // namespace platform::db
