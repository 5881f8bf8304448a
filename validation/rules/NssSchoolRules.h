#pragma once

#include "validation/engine/Amount.h"
#include "validation/engine/FailureWriter.h"
#include "validation/engine/Record.h"
#include "validation/engine/RuleText.h"
#include "validation/engine/Truth.h"

#include <QString>

#include <functional>
#include <vector>

namespace ruleforge::nss {

// School types of the LEA directory, compared exactly.
inline const QString Elementary = QStringLiteral("ELEMENTARY");
inline const QString HighSchool = QStringLiteral("HIGH SCHOOL");
inline const QString K12 = QStringLiteral("K-12");

// What the rules know of the school of the record being checked.
struct SchoolContext {
    QString type; // NssSchoolType of its directory row
    QString name; // SCHOOL_NAME of its directory row
    bool funded = false; // its stored FundAsNSSYN is true
    Amount period; // the record's PERIOD_ID; 3 is Annual
    Amount migrantFlag; // the district's migrant certification, fixed for the check

    Truth annual() const { return period == 3; }
    Truth notAnnual() const { return period != 3; }
    // P-1 and P-2, and Annual only when the migrant flag is 1.
    Truth fullCheck() const { return notAnnual() || (annual() && migrantFlag == 1); }
    // Annual only, and only when the migrant flag is 0.
    Truth annualWithoutMigrants() const { return annual() && migrantFlag == 0; }
};

enum class Funding { Required, NotTested };

// A per-school rule: it applies to schools of one type (funded ones unless
// funding is not tested); "%1" in its message stands for the school's name.
struct SchoolRule {
    QString schoolType;
    Funding funding;
    RuleText text;
    std::function<Truth(const Record&, const SchoolContext&)> firesWhen;
};

using SchoolRules = std::vector<SchoolRule>;

// The three per-school groups, applied in this order.
const SchoolRules& certificationRules(); // line B
const SchoolRules& staffRules(); // line C-1
const SchoolRules& adaRules(); // line C-4

void applySchoolRules(
    const SchoolRules& rules, const Record& record, const SchoolContext& school, FailureWriter& writer);

} // namespace ruleforge::nss
