#pragma once

#include <QString>

#include <optional>

namespace screens::district {

// Which boxes of the small school page a school may fill in, decided from
// five facts alone, so the same facts always give the same answer.
struct SmallSchoolFacts {
    // The school's small-school type as the directory holds it ("ELEMENTARY",
    // "HIGH SCHOOL", "K-12"; compared exactly); none without a qualifying row.
    std::optional<QString> schoolType{};
    // The funding answer of line A-1; only exactly "YES" funds the school.
    QString fundAsNSS{};
    // Whether the period in use is Annual.
    bool annual = false;
    // The district's migrant certification for the year and period (1
    // certified); none without a row. Read at Annual only.
    std::optional<int> migrantCertification{};
    // Whether the school keeps its prior-year lines closed. Read outside Annual only.
    bool priorYearClosed = false;
};

// How much of one current-year set opens.
enum class CurrentYearOpening {
    None,
    // Only the extended-year special education boxes of the set.
    ExtendedYearOnly,
    All,
};

// What opens; everything else stays shut.
struct SmallSchoolOpening {
    bool elementaryOptions = false;
    bool highSchoolOptions = false;
    CurrentYearOpening currentElementary = CurrentYearOpening::None;
    CurrentYearOpening currentHighSchool = CurrentYearOpening::None;
    bool priorElementary = false;
    bool priorHighSchool = false;

    bool operator==(const SmallSchoolOpening&) const = default;
};

SmallSchoolOpening decideSmallSchoolOpening(const SmallSchoolFacts& facts);

} // namespace screens::district
