#include "ScoreText.h"

#include "SeededChoices.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

TEST(ScoreText, ScoresAreWrittenWithFiveSignificantDigits)
{
    // The point stays even with no digits after it. 99999 is still plain, while 100000 and 0.05
    // take an exponent of three digits; 123456 rounds to 1.2346e+005.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {-100.0f, "-100."}, {42.0f, "42."}, {0.0f, "0."}, {12.5f, "12.5"}, {-7.5f, "-7.5"}, {0.5f, "0.5"},
        {12345.0f, "12345"}, {123456.0f, "1.2346e+005"}, {100000.0f, "1.e+005"}, {-123456.0f, "-1.2346e+005"},
        {1.0f, "1."}, {99.5f, "99.5"}, {9999.5f, "9999.5"}, {1234.5f, "1234.5"}, {-0.5f, "-0.5"},
        {0.125f, "0.125"}, {0.05f, "5.e-002"}, {99999.0f, "99999"}, {-99999.0f, "-99999"}, {89.0f, "89."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatScore(c.value), c.text) << c.value;
}

TEST(ScoreText, AScoreTextReadsAsItsLeadingNumber)
{
    // Reading stops at the first character that does not fit: "0x10" gives its leading 0, and "1e"
    // gives 1 because an exponent without digits is dropped.
    const struct {
        const char* text;
        float value;
    } cases[] = {
        {"-100", -100.0f}, {"-100.", -100.0f}, {"12.5", 12.5f}, {"  42.", 42.0f}, {"\t-7.5x", -7.5f},
        {"1.2346e+005", 123460.0f}, {"5.e-002", 0.05f}, {"1e", 1.0f}, {"2e+", 2.0f}, {".5", 0.5f},
        {"+3", 3.0f}, {"abc", 0.0f}, {"", 0.0f}, {"-", 0.0f}, {".", 0.0f}, {"- 5", 0.0f}, {"0x10", 0.0f},
        {"1e-999", 0.0f}, {"inf", 0.0f}, {"nan", 0.0f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(ParseScore(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(ParseScore("1e999"), HUGE_VALF);
    EXPECT_EQ(ParseScore("-1e60"), -HUGE_VALF);
}

TEST(ScoreText, EveryHalfStepScoreSurvivesTheRoundTrip)
{
    // Steps of 0.5 are exact in a float, so the loop does reach 200, and a value such as -199.5
    // needs only four digits, so exact equality can be asked.
    for (float value = -200.0f; value <= 200.0f; value += 0.5f)
        EXPECT_EQ(ParseScore(FormatScore(value)), value) << value;
}

namespace {

// Numbers in a locale that writes a decimal comma for the life of the object, where one can be had:
// a machine that has none installed, as a fresh Debian has not, gets one compiled from the locale
// sources into the test's own folder (named as the C library looks for it, "utf8").
class DecimalCommaLocale {
public:
    DecimalCommaLocale()
    {
        if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            return;
        const std::string folder = testing::TempDir() + "score-text-locales";
        std::filesystem::create_directories(folder);
        const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.utf8' >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0)
            return;
        setenv("LOCPATH", folder.c_str(), 1);
        std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    }
    ~DecimalCommaLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool Chosen() const { return std::strcmp(std::setlocale(LC_NUMERIC, nullptr), "de_DE.UTF-8") == 0; }
};

} // namespace

TEST(ScoreText, TheUsersLocaleDoesNotChangeTheDecimalPoint)
{
    const DecimalCommaLocale locale;
    if (!locale.Chosen())
        GTEST_SKIP() << "no locale with a decimal comma is installed, and localedef cannot make one";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 12.5);
    ASSERT_STREQ(printed, "12,5") << "the locale chosen writes a decimal comma";
    EXPECT_EQ(FormatScore(12.5f), "12.5");
    EXPECT_FLOAT_EQ(ParseScore("12.5"), 12.5f);
}

namespace {

// The C library's reading of a score text, in the float that a score is: a value beyond the
// largest float is infinite and one below the smallest is zero, each with its sign.
float AsTheCLibraryReadsIt(const std::string& text)
{
    const double value = std::strtod(text.c_str(), nullptr);
    // A value like 1e60 is finite as a double, so the float limit needs its own test.
    if (std::fabs(value) > FLT_MAX)
        return std::copysign(HUGE_VALF, static_cast<float>(value));
    return static_cast<float>(value);
}

} // namespace

// Texts whose digits alone misjudge their size: many zeros before a large exponent, or many
// digits before a negative one.
TEST(ScoreText, ANumberOutOfRangeIsJudgedByItsValueAsTheCLibraryJudgesIt)
{
    const std::string zeros(400, '0');
    const std::string digits = "12345678901234567890";
    // In the first text the 1 stands at decimal place 401, so e+400 brings it to 0.1.
    const std::string texts[] = {
        "0." + zeros + "1e+400",
        "0." + zeros + "1e+10",
        "-0." + zeros + "5e+350",
        "1" + zeros + "e-10",
        "1" + zeros + "e-400",
        "-1" + zeros + "e-399",
        "1" + zeros + "e-500",
        zeros + "1e-400",
        zeros + "7e+300",
        digits + digits + "e-330",
        digits + digits + "e+300",
        "0.000" + digits + "e-320",
        "1e99999999999999999999",
        "1e-99999999999999999999",
        "0." + zeros + "e+999",
        "-0e-999",
        "9" + zeros + "." + zeros + "e-300",
    };
    for (const std::string& text : texts) {
        const float expected = AsTheCLibraryReadsIt(text);
        const float read = ParseScore(text.c_str());
        EXPECT_EQ(read, expected) << text.substr(0, 40) << "... (" << text.size() << " characters)";
        // EXPECT_EQ takes -0 and 0 as equal, so the sign of "-0e-999" is compared separately.
        EXPECT_EQ(std::signbit(read), std::signbit(expected)) << text.substr(0, 40);
    }
}

namespace {

// A score written by printf's %g rules with five significant digits, the point kept after a
// shorter whole number, and the exponent form as the Windows run-time chooses and writes it: from
// below 0.1 on, with three digits.
std::string AsPrintfWritesIt(float score)
{
    if (score == 0)
        return "0."; // negative zero too
    char text[64];
    std::snprintf(text, sizeof text, "%.4e", static_cast<double>(score));
    const char* e = std::strchr(text, 'e');
    const int exponent = std::atoi(e + 1);
    if (exponent < -1 || exponent >= 5) {
        std::string mantissa(text, static_cast<std::size_t>(e - text));
        while (mantissa.back() == '0')
            mantissa.pop_back();
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return mantissa + tail;
    }
    std::snprintf(text, sizeof text, "%#.5g", static_cast<double>(score));
    std::string fixed = text;
    if (fixed.back() == '.') {
        fixed.pop_back(); // five digits before the point
        return fixed;
    }
    while (fixed.back() == '0')
        fixed.pop_back();
    return fixed;
}

float RandomFloat(Choices& choices)
{
    if (choices.OneIn(2))
        return static_cast<float>(choices.Between(-400, 400)) / 2;
    float value = 0;
    do {
        const std::uint32_t bits = choices.Below(UINT32_MAX);
        std::memcpy(&value, &bits, sizeof value);
    } while (!std::isfinite(value));
    return value;
}

} // namespace

TEST(ScoreText, RandomScoresAreWrittenAsPrintfWritesThem)
{
    SeededChoices choices(20270104);
    for (int round = 0; round < 20000; ++round) {
        const float value = RandomFloat(choices);
        ASSERT_EQ(FormatScore(value), AsPrintfWritesIt(value)) << std::hexfloat << value;
    }
}

TEST(ScoreText, RandomTextsReadAsTheCLibraryReadsThem)
{
    const char* const pieces[] = {"0", "1", "5", "9", "00", ".", "-", "+", "e", "E", " ", "\t", "7e3", "e-4", "x"};
    SeededChoices choices(20270105);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int count = choices.Between(0, 10); count > 0; --count)
            text += choices.OneOf(pieces);
        // The C library reads hexadecimal numbers too, which a score text never holds.
        const std::string expected = text.substr(0, text.find('x'));
        ASSERT_EQ(ParseScore(text.c_str()), AsTheCLibraryReadsIt(expected)) << '"' << text << '"';
    }
}
