#include "standard_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace colorcode {
namespace {

struct SeriesCase {
    double ohms;
    std::string_view text;
};

void PrintTo(const SeriesCase &c, std::ostream *os) {
    *os << c.ohms;
}

class Series : public testing::TestWithParam<SeriesCase> {};

TEST_P(Series, NamesTheSmallestSeriesThatHoldsTheValueOrTheNearestE24) {
    EXPECT_EQ(StandardSeriesText(GetParam().ohms, ","), GetParam().text);
}

const std::string_view InE6 = "serie E6 (tambi\u00E9n E12 y E24)";
const std::string_view InE12 = "serie E12 (tambi\u00E9n E24)";
const std::string_view InE24 = "serie E24";

INSTANTIATE_TEST_SUITE_P(
    Values, Series,
    testing::Values(SeriesCase{4700, InE6}, SeriesCase{1, InE6}, SeriesCase{10, InE6},
                    SeriesCase{68e9, InE6}, SeriesCase{1200, InE12}, SeriesCase{820000, InE12},
                    SeriesCase{5600, InE12}, SeriesCase{2, InE24}, SeriesCase{9100, InE24},
                    SeriesCase{51, InE24},
                    SeriesCase{4800, "no normalizado; E24 m\u00E1s cercano: 4,7 k\u03A9"},
                    SeriesCase{4900, "no normalizado; E24 m\u00E1s cercano: 5,1 k\u03A9"},
                    SeriesCase{95, "no normalizado; E24 m\u00E1s cercano: 91 \u03A9"},
                    SeriesCase{97, "no normalizado; E24 m\u00E1s cercano: 100 \u03A9"},
                    SeriesCase{4, "no normalizado; E24 m\u00E1s cercano: 3,9 \u03A9"},
                    SeriesCase{99e9, "no normalizado; E24 m\u00E1s cercano: 100 G\u03A9"},
                    SeriesCase{0, "no normalizado"}),
    [](const testing::TestParamInfo<SeriesCase> &info) { return std::to_string(info.index); });

class ThreeDigitSeries : public testing::TestWithParam<SeriesCase> {};

TEST_P(ThreeDigitSeries, NamesEverySeriesThatHoldsTheValueOrTheNearestE192) {
    EXPECT_EQ(StandardSeriesText(GetParam().ohms, ",", 3), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ThreeDigitSeries,
    testing::Values(SeriesCase{4750, "serie E96 (tambi\u00E9n E192)"},
                    SeriesCase{4700, "serie E6 (tambi\u00E9n E12, E24 y E192)"},
                    SeriesCase{0.47, "serie E6 (tambi\u00E9n E12, E24 y E192)"},
                    SeriesCase{1000, "serie E6 (tambi\u00E9n E12, E24, E48, E96 y E192)"},
                    SeriesCase{0.01, "serie E6 (tambi\u00E9n E12, E24, E48, E96 y E192)"},
                    SeriesCase{1100, "serie E24 (tambi\u00E9n E48, E96 y E192)"},
                    SeriesCase{2700, "serie E12 (tambi\u00E9n E24)"},
                    SeriesCase{1050, "serie E48 (tambi\u00E9n E96 y E192)"},
                    SeriesCase{10200, "serie E96 (tambi\u00E9n E192)"},
                    SeriesCase{1010, "serie E192"}, SeriesCase{988e9, "serie E192"},
                    // IEC 60063 lists 9,20 where the geometric rule would give 9,19.
                    SeriesCase{9200, "serie E192"},
                    SeriesCase{9190, "no normalizado; E192 m\u00E1s cercano: 9,2 k\u03A9"},
                    SeriesCase{4760, "no normalizado; E192 m\u00E1s cercano: 4,75 k\u03A9"},
                    // 478 lies 3 from both 475 and 481: of two as near, the larger, as with E24.
                    SeriesCase{4780, "no normalizado; E192 m\u00E1s cercano: 4,81 k\u03A9"},
                    SeriesCase{9950, "no normalizado; E192 m\u00E1s cercano: 10 k\u03A9"},
                    SeriesCase{999e9, "no normalizado; E192 m\u00E1s cercano: 1000 G\u03A9"},
                    SeriesCase{0.999, "no normalizado; E192 m\u00E1s cercano: 1 \u03A9"},
                    SeriesCase{0, "no normalizado"}),
    [](const testing::TestParamInfo<SeriesCase> &info) { return std::to_string(info.index); });

TEST(ThreeDigitSeries, TwoSignificantDigitsAreTheDescribedLine) {
    for (double ohms : {4700.0, 4750.0, 1050.0, 1200.0, 4900.0, 0.0}) {
        SCOPED_TRACE(ohms);
        EXPECT_EQ(StandardSeriesText(ohms, ",", 2), StandardSeriesText(ohms, ","));
    }
}

// The series a line names: "serie E48 (también E96 y E192)" holds E48, E96 and E192.
std::set<std::string> SeriesNamed(const std::string &line) {
    std::set<std::string> names;
    if (line.rfind("serie ", 0) != 0)
        return names;
    for (std::size_t at = line.find('E'); at != std::string::npos; at = line.find('E', at + 1))
        names.insert(line.substr(at, line.find_first_not_of("0123456789", at + 1) - at));
    return names;
}

// IEC 60063: E48, E96 and E192 have 48, 96 and 192 values a decade, from 1,00 to 9,53, 9,76 and
// 9,88; each holds every second value of the next, so E48 ⊂ E96 ⊂ E192.
TEST(ThreeDigitSeries, HoldAsManyValuesAsTheirNamesSayEachInsideTheNext) {
    std::map<std::string, std::vector<int>> members;
    for (int value = 100; value <= 999; ++value)
        for (const std::string &name : SeriesNamed(StandardSeriesText(value, ",", 3)))
            members[name].push_back(value);
    EXPECT_EQ(members["E6"].size(), 6u);
    EXPECT_EQ(members["E12"].size(), 12u);
    EXPECT_EQ(members["E24"].size(), 24u);
    ASSERT_EQ(members["E48"].size(), 48u);
    ASSERT_EQ(members["E96"].size(), 96u);
    ASSERT_EQ(members["E192"].size(), 192u);
    EXPECT_EQ(members["E48"].front(), 100);
    EXPECT_EQ(members["E48"].back(), 953);
    EXPECT_EQ(members["E96"].back(), 976);
    EXPECT_EQ(members["E192"].back(), 988);
    for (std::size_t i = 0; i < 96; ++i)
        EXPECT_EQ(members["E96"][i], members["E192"][2 * i]) << i;
    for (std::size_t i = 0; i < 48; ++i)
        EXPECT_EQ(members["E48"][i], members["E96"][2 * i]) << i;
}

// IEC 60063 derives the series of three digits from 10^(i/n), rounded to three digits; its E192
// table departs from that once, with 920 for the 186th value where the rule gives 919.
TEST(ThreeDigitSeries, EachValueIsTheStandardsRoundedPowerOfTen) {
    std::map<std::string, std::vector<int>> members;
    for (int value = 100; value <= 999; ++value)
        for (const std::string &name : SeriesNamed(StandardSeriesText(value, ",", 3)))
            members[name].push_back(value);
    for (int n : {48, 96, 192}) {
        // Appended, not "E" + …: GCC 12 at -O3 takes that insert for an overlapping copy.
        std::string name = "E";
        name += std::to_string(n);
        const std::vector<int> &series = members[name];
        ASSERT_EQ(series.size(), std::size_t(n));
        for (int i = 0; i < n; ++i) {
            const int rule = static_cast<int>(std::lround(100 * std::pow(10.0, double(i) / n)));
            const int listed = n == 192 && i == 185 ? 920 : rule;
            EXPECT_EQ(series[std::size_t(i)], listed) << "E" << n << " value " << i;
        }
    }
}

TEST(ThreeDigitSeries, EveryDecadeRepeatsTheSameValues) {
    for (int value : {100, 475, 920, 988}) {
        const std::string line = StandardSeriesText(value, ",", 3);
        for (double scale : {0.0001, 0.001, 0.01, 0.1, 10.0, 1e3, 1e6, 1e9})
            EXPECT_EQ(StandardSeriesText(value * scale, ",", 3), line) << value << " × " << scale;
    }
}

} // namespace
} // namespace colorcode
