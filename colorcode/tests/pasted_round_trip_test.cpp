// Whatever Copiar writes, Pegar valor reads: every value of four, five and six bands, with every
// tolerance and coefficient, written as Copiar writes it with either separator, pasted with four,
// five or six bands shown, shows the same value, tolerance and coefficient (with fewer bands where
// they show it).

#include "band_reading.h"
#include "pasted_value.h"
#include "resistance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace colorcode {
namespace {

// What the panel shows for a reading: the value, the tolerance and the coefficient.
struct Shown {
    double ohms;
    int toleranceHundredths;
    std::optional<int> ppmPerKelvin;

    bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Shown &s) {
    return os << s.ohms << " ohms, " << s.toleranceHundredths << "/100 %, "
              << (s.ppmPerKelvin ? std::to_string(*s.ppmPerKelvin) : "no") << " ppm/K";
}

std::optional<Shown> ShownBy(const BandReading &r) {
    const BandLists lists = *BandListsFor(r.coefficient ? 6 : r.third ? 5 : 4);
    std::vector<ListPosition> digits{r.first, r.second};
    if (r.third)
        digits.push_back(*r.third);
    const auto ohms = ResistanceValue(lists, digits, r.zeros);
    const auto tolerance = RowAt(lists.tolerance, r.tolerance.value_or(-1));
    if (!ohms || !tolerance)
        return std::nullopt;
    std::optional<int> ppm;
    if (r.coefficient)
        ppm = RowAt(lists.coefficient, *r.coefficient)->coefficient->ppmPerKelvin;
    return Shown{*ohms, tolerance->tolerance->hundredths, ppm};
}

// Copiar's text: the panel's value, " Ω", the tolerance and, with six bands, the coefficient.
std::string CopiedText(const BandLists &lists, const BandReading &r, std::string_view separator) {
    std::vector<ListPosition> digits{r.first, r.second};
    if (r.third)
        digits.push_back(*r.third);
    std::string text = ResultText(lists, digits, r.zeros, separator)->substr(ResultPrefix.size()) +
                       " \u03A9 " + *ToleranceTextFor(lists, *r.tolerance, separator);
    // Appended piece by piece: GCC 12 at -O3 mistakes " " + a string for an overlapping copy.
    if (r.coefficient) {
        text += ' ';
        text += *CoefficientTextFor(*r.coefficient);
    }
    return text;
}

// Every value of the lists (each digit and multiplier position), with the tolerance and the
// coefficient positions taking turns so that every pair of them comes with hundreds of values.
// Every combination of every list pasted at every band count with both separators would be six
// million readings: minutes under AddressSanitizer.
std::vector<BandReading> EveryValueWithEachTolerance(const BandLists &lists) {
    const bool three = lists.significantDigits == 3;
    const auto tolerances = static_cast<int>(lists.tolerance.size());
    const auto coefficients = static_cast<int>(lists.coefficient.size());
    std::vector<BandReading> readings;
    int turn = 0;
    for (int digits = 0; digits < (three ? 1000 : 100); ++digits)
        for (std::size_t multiplier = 0; multiplier < lists.multiplier.size(); ++multiplier) {
            BandReading r{};
            r.first = static_cast<ListPosition>(three ? digits / 100 : digits / 10);
            r.second = static_cast<ListPosition>(three ? digits / 10 % 10 : digits % 10);
            if (three)
                r.third = static_cast<ListPosition>(digits % 10);
            r.zeros = static_cast<ListPosition>(multiplier);
            r.tolerance = static_cast<ListPosition>(turn % tolerances);
            if (coefficients)
                r.coefficient = static_cast<ListPosition>(turn / tolerances % coefficients);
            readings.push_back(r);
            ++turn;
        }
    return readings;
}

class CopiedReading : public testing::TestWithParam<int> {};

TEST_P(CopiedReading, PastesBackAsTheSameReadingWhateverBandCountIsShown) {
    const BandLists lists = *BandListsFor(GetParam());
    const auto readings = EveryValueWithEachTolerance(lists);
    for (std::size_t turn = 0; turn < readings.size(); ++turn) {
        const BandReading &copied = readings[turn];
        const Shown expected = *ShownBy(copied);
        // The separators take turns as well: each tolerance and coefficient meets both.
        const std::string_view separator = turn % 2 ? "," : ".";
        const std::string text = CopiedText(lists, copied, separator);
        for (int shownBands = 4; shownBands <= 6; ++shownBands) {
            const PastedValue pasted = ReadPastedValue(text, separator, shownBands);
            ASSERT_TRUE(pasted.reading)
                << text << " at " << shownBands << " bands: " << pasted.refusal;
            ASSERT_EQ(ShownBy(*pasted.reading), expected)
                << text << " at " << shownBands << " bands";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BandCounts, CopiedReading, testing::Values(4, 5, 6),
                         [](const testing::TestParamInfo<int> &info) {
                             return std::to_string(info.param) + "Bands";
                         });

} // namespace
} // namespace colorcode
