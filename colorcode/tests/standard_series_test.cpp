#include "standard_series.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace colorcode
