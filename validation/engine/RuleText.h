#pragma once

#include <QString>

namespace ruleforge {

// Severities of a failure row.
inline const QString ErrorSeverity = QStringLiteral("E");
inline const QString WarningSeverity = QStringLiteral("W");

// Everything a failure row says about the rule that failed: the arguments of
// AddError and the message.
struct RuleText {
    QString severity; // ErrorSeverity or WarningSeverity
    QString lineLetter; // "A", "B", "Rate" ...
    QString lineNumber; // "1", "10", "1, B-2" ...
    QString columnNo; // column label, mostly empty
    QString fieldName; // the column the rule blames, or empty
    QString caption; // the title of the failing line
    QString message; // Error_Msg

    // The same text with "%1" of the message replaced (a school's name or code).
    RuleText withMessageArgument(const QString& argument) const
    {
        RuleText text = *this;
        text.message = message.arg(argument);
        return text;
    }
};

} // namespace ruleforge
