#include "screens/charter/ATTCSADAALLOCATION/AttCsADAAllocationTotals.h"

#include <array>

namespace screens::charter {

namespace {

using formulas::FormulaTable;
using formulas::Operation;

constexpr std::array<const char*, 4> Spans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
constexpr std::array<const char*, 4> Stems{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366"};
const std::array<QString, 2> Endings{QString(), QStringLiteral("_CB")};

QString column(const char* stem, const QString& span, const QString& ending)
{
    return QString::fromLatin1(stem) + u'_' + span + ending;
}

FormulaTable makeTotals()
{
    FormulaTable steps;
    const auto lineTotal = [&](const char* stem, const QString& ending) {
        QStringList operands;
        for (const char* span : Spans)
            operands << column(stem, QString::fromLatin1(span), ending);
        steps.push_back({column(stem, QStringLiteral("Total"), ending), Operation::Sum, operands});
    };
    for (const char* stem : Stems)
        for (const QString& ending : Endings)
            lineTotal(stem, ending);
    for (const QString& ending : Endings)
        for (const char* span : Spans) {
            QStringList operands;
            for (const char* stem : Stems)
                operands << column(stem, QString::fromLatin1(span), ending);
            steps.push_back({column("ADATotal", QString::fromLatin1(span), ending), Operation::Sum, operands});
        }
    for (const QString& ending : Endings)
        lineTotal("ADATotal", ending);
    return steps;
}

} // namespace

const FormulaTable& attCsADAAllocationTotals()
{
    static const FormulaTable table = makeTotals();
    return table;
}

} // namespace screens::charter
