#include "ScoreText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

// A score text's decimal point is '.' whatever the user's locale: to_chars, from_chars and a
// stream in the classic locale never look at the C library's.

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

// The exponent as the Windows run-time writes it: a sign and three digits.
std::string ExponentText(int exponent)
{
    char text[16];
    std::snprintf(text, sizeof text, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return text;
}

bool StartsWithAny(std::string_view text, std::string_view chars)
{
    return !text.empty() && chars.find(text.front()) != std::string_view::npos;
}

// The length of the number that text starts with: a sign, digits with a point among or after
// them, an exponent. from_chars finds its end but takes no '+' and, as the C library, would
// also read "inf" and "nan", which are no score texts.
std::size_t NumberLength(std::string_view text)
{
    const std::size_t sign = StartsWithAny(text, "+-") ? 1 : 0;
    if (!StartsWithAny(text.substr(sign), ".0123456789"))
        return 0;
    double ignored = 0;
    const auto result = std::from_chars(text.data() + sign, text.data() + text.size(), ignored);
    return result.ec == std::errc::invalid_argument ? 0 : static_cast<std::size_t>(result.ptr - text.data());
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
    const std::string scientific = Printed(value, std::chars_format::scientific, kSignificantDigits - 1);
    const std::size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    if (exponent < -1 || exponent >= kSignificantDigits)
        return CString(WithoutTrailingZeros(scientific.substr(0, e)) + ExponentText(exponent));
    const int decimals = kSignificantDigits - std::max(exponent + 1, 0);
    return CString(WithoutTrailingZeros(Printed(value, std::chars_format::fixed, decimals)));
}

float ParseScore(const CString& text)
{
    std::string_view rest = text.str();
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n\v\f\r"), rest.size()));
    const std::size_t length = NumberLength(rest);
    if (length == 0)
        return 0.0f;
    std::istringstream number(std::string(rest.substr(0, length)));
    number.imbue(std::locale::classic());
    double value = 0;
    // A number beyond a double reads as the largest one, with its sign; one below the smallest
    // reads as zero.
    number >> value;
    if (std::fabs(value) > FLT_MAX)
        return value < 0 ? -HUGE_VALF : HUGE_VALF;
    return static_cast<float>(value);
}
