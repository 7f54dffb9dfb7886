#include "ScoreText.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

constexpr int kSignificantDigits = 5;

// Takes the zeros off the end of a fraction; the point itself stays.
std::string WithoutTrailingZeros(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    return text;
}

std::string Fixed(double value, int decimals)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (decimals > 0)
        text = WithoutTrailingZeros(text);
    return text;
}

// The value rounded to five significant digits, as d.dddde[+-]x.
std::string Scientific(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                      kSignificantDigits - 1);
    return std::string(buffer, result.ptr);
}

std::string Exponential(double value)
{
    const std::string text = Scientific(value);
    const std::size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return WithoutTrailingZeros(text.substr(0, e)) + tail;
}

// The decimal exponent of the value once rounded to five significant digits.
int RoundedExponent(double value)
{
    const std::string text = Scientific(value);
    return std::stoi(text.substr(text.find('e') + 1));
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// The length of the number at the start of text: sign, digits, point, digits, exponent.
std::size_t NumberLength(const std::string& text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent]))
                ++exponent;
            at = exponent;
        }
    }
    return at;
}

// The power of ten of the number's first significant digit (1234.5 gives 3, 0.0012 gives -3),
// its exponent included; saturates far beyond any double. Only the sign matters to the caller,
// which asks for a number out of the range of a double: its size, not the digits it is written
// with, tells whether it is too large or too small.
long long DecimalExponent(const std::string& number)
{
    constexpr long long kFar = 1'000'000'000LL;
    std::size_t at = number[0] == '-' ? 1 : 0;
    long long position = 0; // of the first significant digit, counted from the point
    bool significant = false;
    for (; at < number.size() && IsDigit(number[at]); ++at) {
        if (significant)
            position = std::min(position + 1, kFar);
        else if (number[at] != '0')
            significant = true;
    }
    if (at < number.size() && number[at] == '.') {
        for (++at; at < number.size() && IsDigit(number[at]); ++at) {
            if (significant)
                continue;
            position = std::max(position - 1, -kFar);
            if (number[at] != '0')
                significant = true;
        }
    }
    long long exponent = 0;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        const bool below = at < number.size() && number[at] == '-';
        if (at < number.size() && (number[at] == '+' || number[at] == '-'))
            ++at;
        for (; at < number.size() && IsDigit(number[at]); ++at)
            exponent = std::min(exponent * 10 + (number[at] - '0'), kFar);
        if (below)
            exponent = -exponent;
    }
    return position + exponent;
}

} // namespace

CString FormatScore(float score)
{
    const double value = score;
    if (!std::isfinite(value))
        return CString(std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf"));
    if (value == 0)
        return CString("0.");
    const int exponent = RoundedExponent(value);
    if (exponent < -1 || exponent >= kSignificantDigits)
        return CString(Exponential(value));
    const int digitsBeforePoint = exponent < 0 ? 0 : exponent + 1;
    return CString(Fixed(value, kSignificantDigits - digitsBeforePoint));
}

float ParseScore(const CString& text)
{
    std::string rest = text.str();
    std::size_t first = 0;
    while (first < rest.size() && IsSpace(rest[first]))
        ++first;
    rest.erase(0, first);
    const std::size_t length = NumberLength(rest);
    if (length == 0)
        return 0.0f;
    // from_chars takes no leading '+'.
    std::size_t start = rest[0] == '+' ? 1 : 0;
    const std::string number = rest.substr(start, length - start);
    const bool negative = number[0] == '-';
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = DecimalExponent(number) > 0 ? HUGE_VAL : 0.0;
        if (negative)
            value = -value;
    }
    if (std::fabs(value) > FLT_MAX)
        return negative ? -HUGE_VALF : HUGE_VALF;
    return static_cast<float>(value);
}
