#include "platform/value/DecimalDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace platform::detail {

namespace {

void stripTrailingZeros(DecimalDigits& dd)
{
    const auto last = dd.digits.find_last_not_of('0');
    if (last == std::string::npos) {
        dd.digits.clear();
        dd.point = 0;
        dd.negative = false;
    } else {
        dd.digits.resize(last + 1);
    }
}

// Keeps the first `keep` digits (0 < keep < size), rounding half away from zero.
void roundAt(DecimalDigits& dd, std::size_t keep)
{
    const bool up = dd.digits[keep] >= '5';
    dd.digits.resize(keep);
    if (up) {
        std::size_t i = keep;
        while (i > 0 && dd.digits[i - 1] == '9')
            dd.digits[--i] = '0';
        if (i == 0) {
            dd.digits.insert(dd.digits.begin(), '1');
            ++dd.point;
        } else {
            ++dd.digits[i - 1];
        }
    }
    stripTrailingZeros(dd);
}

} // namespace

DecimalDigits DecimalDigits::ofDouble(double d, int significant)
{
    if (!std::isfinite(d))
        throw std::domain_error("not a finite number");
    DecimalDigits dd;
    if (d == 0.0)
        return dd;
    // The shortest digits that read back as d, when they are no more than
    // asked for (at most 15), are what rounding the exact binary value gives:
    // a double of full precision lies far closer to them than half a unit of
    // their last digit.
    if (significant > 0 && significant <= 15 && std::fabs(d) >= std::numeric_limits<double>::min()) {
        char shortest[40];
        const auto [end, error] = std::to_chars(shortest, shortest + sizeof shortest - 1, std::fabs(d), std::chars_format::scientific);
        if (error == std::errc()) {
            *end = '\0';
            const char* exponent = std::find(shortest, end, 'e');
            for (const char* p = shortest; p < exponent; ++p) {
                if (*p != '.')
                    dd.digits.push_back(*p);
            }
            if (exponent != end && dd.digits.size() <= static_cast<std::size_t>(significant)) {
                dd.negative = d < 0;
                dd.point = std::atoi(exponent + 1) + 1;
                stripTrailingZeros(dd);
                return dd;
            }
            dd.digits.clear();
        }
    }
    // glibc prints the exact binary value to the precision asked for; 41
    // digits are far more than any rounding decision at 15 digits needs.
    char text[80];
    std::snprintf(text, sizeof text, "%.40e", std::fabs(d));
    dd.negative = d < 0;
    dd.digits.push_back(text[0]);
    const char* p = text + 2;
    while (*p != 'e')
        dd.digits.push_back(*p++);
    dd.point = std::atoi(p + 1) + 1;
    if (significant > 0 && static_cast<std::size_t>(significant) < dd.digits.size())
        roundAt(dd, static_cast<std::size_t>(significant));
    else
        stripTrailingZeros(dd);
    return dd;
}

void DecimalDigits::roundToDecimals(int decimals)
{
    const int keep = point + decimals;
    if (isZero() || keep >= static_cast<int>(digits.size()))
        return;
    if (keep < 0 || (keep == 0 && digits[0] < '5')) {
        *this = DecimalDigits();
        return;
    }
    if (keep == 0) {
        digits = "1";
        point = 1 - decimals;
        return;
    }
    roundAt(*this, static_cast<std::size_t>(keep));
}

std::string DecimalDigits::integerDigits() const
{
    if (point <= 0 || isZero())
        return {};
    const auto size = static_cast<int>(digits.size());
    if (point <= size)
        return digits.substr(0, static_cast<std::size_t>(point));
    return digits + std::string(static_cast<std::size_t>(point - size), '0');
}

std::string DecimalDigits::fractionDigits(int decimals) const
{
    std::string out;
    const auto size = static_cast<int>(digits.size());
    for (int i = 0; i < decimals; ++i) {
        const int index = point + i;
        out.push_back(index >= 0 && index < size ? digits[static_cast<std::size_t>(index)] : '0');
    }
    return out;
}

} // namespace platform::detail
