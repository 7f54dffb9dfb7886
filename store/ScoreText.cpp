#include "ScoreText.h"

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

// A score text's decimal point is '.' whatever the user's locale: to_chars and a read in the C
// locale never look at the user's.

namespace {

constexpr int kSignificantDigits = 5;

std::string Printed(double value, std::chars_format format, int precision)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// Takes the zeros off the end of a fraction; the point itself stays.
std::string WithoutTrailingZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    return text;
}

} // namespace

CString FormatScore(float score)
{
    const double value = score;
    if (!std::isfinite(value))
        return CString(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
    // Negative zero as well: a score of none has no sign.
    if (value == 0)
        return CString("0.");
    // The exponent is the one of the value rounded to five digits: 99999.5 is written as 1.e+005.
    std::string scientific = Printed(value, std::chars_format::scientific, kSignificantDigits - 1);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent < -1 || exponent >= kSignificantDigits) {
        // The Windows run-time writes three exponent digits; a float's exponent has at most two.
        scientific.insert(e + 2, "0");
        return CString(WithoutTrailingZeros(scientific.substr(0, e)) + scientific.substr(e));
    }
    const int decimals = kSignificantDigits - 1 - exponent;
    return CString(WithoutTrailingZeros(Printed(value, std::chars_format::fixed, decimals)));
}

float ParseScore(const CString& text)
{
    // Only blanks and the characters of a decimal number: the C library would also read "inf",
    // "nan" and hexadecimal numbers, which are no score texts.
    const std::string number = text.str().substr(0, text.str().find_first_not_of(" \t\n\v\f\r+-.0123456789eE"));
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", nullptr);
    const double value = strtod_l(number.c_str(), nullptr, classic);
    // A number beyond a float reads as infinite, with its sign; one below the smallest reads as zero.
    if (std::fabs(value) > FLT_MAX)
        return value < 0 ? -HUGE_VALF : HUGE_VALF;
    return static_cast<float>(value);
}
