#include "exchange/CodeColumns.h"

#include "platform/db/Identifier.h"

#include <limits>

namespace exchange {

namespace {

struct CodeColumn {
    const char* table;
    const char* column;
    CodeRange codes;
};

constexpr CodeRange Whole32{std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};

const CodeColumn Codes[] = {
    // The block-grant line's kind (1 resident, 11 non-resident, 2 the
    // school's own row) and its form number: the import and the block-grant
    // screen read both as 32-bit whole numbers.
    {"ATT_CS_BG_U", "TYPE", Whole32},
    {"ATT_CS_BG_U", "FORM_NO", Whole32},
    // 0 county taxes, 1 district taxes, as the text import takes them.
    {"Tax", "TaxType", {0, 1}},
};

} // namespace

std::optional<CodeRange> codeColumnRange(const QString& table, const QString& column)
{
    for (const CodeColumn& code : Codes) {
        if (platform::db::sameIdentifier(QLatin1String(code.table), table)
            && platform::db::sameIdentifier(QLatin1String(code.column), column))
            return code.codes;
    }
    return std::nullopt;
}

} // namespace exchange
