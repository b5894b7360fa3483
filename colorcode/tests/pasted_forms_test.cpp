// The forms a pasted value is written in, from published conventions: the SI prefixes (milli to
// giga), IEC 60062's letter-and-digit code (4K7, R47, 1M0), the circuit simulators' "MEG", the
// tolerance as a percent with or without "±", the temperature coefficient in ppm per kelvin, and
// what bills of materials and distributor listings write beside them, which no band shows.

#include "band_reading.h"
#include "pasted_value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace colorcode {
namespace {

// What the bands of a reading show: the value in ohms, the tolerance in hundredths of a percent
// and the coefficient in ppm/K, each none where the reading has none.
struct Shown {
    double ohms;
    std::optional<int> hundredths = std::nullopt;
    std::optional<int> ppmPerKelvin = std::nullopt;

    bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Shown &s) {
    return os << s.ohms << " ohms, " << s.hundredths.value_or(-1) << "/100 %, "
              << s.ppmPerKelvin.value_or(-1) << " ppm/K";
}

Shown ShownBy(const BandReading &r) {
    const BandLists lists = *BandListsFor(r.coefficient ? 6 : r.third ? 5 : 4);
    std::vector<ListPosition> digits{r.first, r.second};
    if (r.third)
        digits.push_back(*r.third);
    Shown shown{ResistanceValue(lists, digits, r.zeros).value_or(-1)};
    if (r.tolerance)
        shown.hundredths = RowAt(lists.tolerance, *r.tolerance)->tolerance->hundredths;
    if (r.coefficient)
        shown.ppmPerKelvin = RowAt(lists.coefficient, *r.coefficient)->coefficient->ppmPerKelvin;
    return shown;
}

struct FormRow {
    std::string text;
    Shown shown;
};

void PrintTo(const FormRow &row, std::ostream *os) {
    *os << '"' << row.text << '"';
}

class PastedForm : public testing::TestWithParam<FormRow> {};

// Pasted with four bands shown, the fewest that show it.
TEST_P(PastedForm, ShowsWhatItSays) {
    const PastedValue pasted = ReadPastedValue(GetParam().text, ",", 4);
    ASSERT_TRUE(pasted.reading) << pasted.refusal;
    EXPECT_EQ(ShownBy(*pasted.reading), GetParam().shown);
    EXPECT_EQ(pasted.refusal, "");
}

std::string RowNumber(const testing::TestParamInfo<FormRow> &info) {
    return std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(SiPrefixes, PastedForm,
                         testing::Values(FormRow{"470", {470}}, FormRow{"4.7k", {4700}},
                                         FormRow{"4,7k", {4700}}, FormRow{"4.7 k", {4700}},
                                         FormRow{"4.7K", {4700}}, FormRow{"4.7k\u03A9", {4700}},
                                         FormRow{"4,7 k\u03A9", {4700}},
                                         FormRow{"4.7 k \u03A9", {4700}},
                                         FormRow{"4.7 kohm", {4700}}, FormRow{"4.7kOhms", {4700}},
                                         FormRow{"4.7 KOHM", {4700}}, FormRow{"2.2M", {2.2e6}},
                                         FormRow{"2,2 M\u03A9", {2.2e6}},
                                         FormRow{"2.2 MOhm", {2.2e6}}, FormRow{"1G", {1e9}},
                                         FormRow{"2.2 G\u03A9", {2.2e9}}, FormRow{"2,2g", {2.2e9}},
                                         FormRow{".47", {0.47}}),
                         RowNumber);

// A lower-case "m" before the unit is milli: current-sense resistors are sold as "100 mΩ".
INSTANTIATE_TEST_SUITE_P(Milliohms, PastedForm,
                         testing::Values(FormRow{"100m\u03A9", {0.1}},
                                         FormRow{"100 m\u03A9", {0.1}}, FormRow{"100 mohm", {0.1}},
                                         FormRow{"100mOhm", {0.1}}, FormRow{"470 m\u03A9", {0.47}},
                                         FormRow{"10 m\u03A9", {0.01}},
                                         FormRow{"1000 m\u03A9", {1}},
                                         FormRow{"4700 m\u2126", {4.7}}),
                         RowNumber);

// "MEG" in any case is the circuit simulators' mega, where "m" would be milli.
INSTANTIATE_TEST_SUITE_P(Meg, PastedForm,
                         testing::Values(FormRow{"1MEG", {1e6}}, FormRow{"1Meg", {1e6}},
                                         FormRow{"1meg", {1e6}}, FormRow{"4.7MEG", {4.7e6}},
                                         FormRow{"2,2 Meg", {2.2e6}}, FormRow{"1 megohm", {1e6}}),
                         RowNumber);

// IEC 60062: the letter (R, K, M, G) stands where the decimal point would.
INSTANTIATE_TEST_SUITE_P(
    LetterCodes, PastedForm,
    testing::Values(FormRow{"4K7", {4700}}, FormRow{"4k7", {4700}}, FormRow{"47K", {47000}},
                    FormRow{"R47", {0.47}}, FormRow{"0R1", {0.1}}, FormRow{"R10", {0.1}},
                    FormRow{"4R7", {4.7}}, FormRow{"47R", {47}}, FormRow{"1R0", {1}},
                    FormRow{"0R", {0}}, FormRow{"100R", {100}}, FormRow{"1K0", {1000}},
                    FormRow{"1M0", {1e6}}, FormRow{"4M7", {4.7e6}}, FormRow{"M47", {470e3}},
                    FormRow{"2G2", {2.2e9}}, FormRow{"4K7\u03A9", {4700}}),
    RowNumber);

INSTANTIATE_TEST_SUITE_P(
    Units, PastedForm,
    testing::Values(FormRow{"47\u03A9", {47}}, FormRow{"47 \u03A9", {47}},
                    FormRow{"47\u2126", {47}}, FormRow{"47 ohm", {47}}, FormRow{"47 ohms", {47}},
                    FormRow{"47 OHMS", {47}}, FormRow{"47Ohm", {47}},
                    // The result panel's own words, and a spreadsheet cell's line end.
                    FormRow{"R =  4700 \u03A9 \u00B1 5 %", {4700, 500}}, FormRow{"R=47", {47}},
                    FormRow{"4700\n", {4700}}, FormRow{"\t4700\r\n", {4700}}),
    RowNumber);

INSTANTIATE_TEST_SUITE_P(
    Tolerances, PastedForm,
    testing::Values(FormRow{"4k7 1%", {4700, 100}}, FormRow{"4k7 5%", {4700, 500}},
                    FormRow{"4.7 k\u03A9 5%", {4700, 500}}, FormRow{"4,7 k\u03A9 5 %", {4700, 500}},
                    FormRow{"4k7 \u00B15%", {4700, 500}}, FormRow{"4k7 \u00B1 5 %", {4700, 500}},
                    FormRow{"4k7\u00B110%", {4700, 1000}}, FormRow{"4k7 +/-1%", {4700, 100}},
                    FormRow{"4k7 +/- 2 %", {4700, 200}}, FormRow{"4k7 +-20%", {4700, 2000}},
                    FormRow{"4k7 \u00B1 5", {4700, 500}}, FormRow{"1% 4k7", {4700, 100}},
                    // The precision tolerances need five bands.
                    FormRow{"1k 0.5%", {1000, 50}}, FormRow{"1k \u00B10,25 %", {1000, 25}},
                    FormRow{"1k .1%", {1000, 10}}, FormRow{"1k \u00B1 ,05 %", {1000, 5}}),
    RowNumber);

// A coefficient needs six bands.
INSTANTIATE_TEST_SUITE_P(Coefficients, PastedForm,
                         testing::Values(FormRow{"10k 1% 100ppm", {10e3, 100, 100}},
                                         FormRow{"4,7 k\u03A9 \u00B1 1 % 100 ppm/K",
                                                 {4700, 100, 100}},
                                         FormRow{"4k7 50ppm/K", {4700, std::nullopt, 50}},
                                         FormRow{"4k7 50 ppm/\u00B0C", {4700, std::nullopt, 50}},
                                         FormRow{"4k7 50ppm/\u00BAC", {4700, std::nullopt, 50}},
                                         FormRow{"4k7 50 ppm/\u2103", {4700, std::nullopt, 50}},
                                         FormRow{"4k7 50 ppm / K", {4700, std::nullopt, 50}},
                                         FormRow{"4k7 25 ppm", {4700, std::nullopt, 25}},
                                         FormRow{"4k7 5 PPM/K", {4700, std::nullopt, 5}},
                                         FormRow{"4k7 \u00B115ppm", {4700, std::nullopt, 15}},
                                         FormRow{"4k7 \u00B1 250 ppm/K 5%", {4700, 500, 250}},
                                         FormRow{"4k7 20ppm 10%", {4700, 1000, 20}},
                                         FormRow{"4k7 10 ppm/K", {4700, std::nullopt, 10}},
                                         FormRow{"4k7 1ppm/K", {4700, std::nullopt, 1}}),
                         RowNumber);

// Words, package sizes and power ratings beside a value are left aside.
INSTANTIATE_TEST_SUITE_P(
    LeftAside, PastedForm,
    testing::Values(
        FormRow{"10k resistor", {10e3}}, FormRow{"Resistor 10k", {10e3}},
        FormRow{"RES 10K", {10e3}}, FormRow{"10k SMD", {10e3}}, FormRow{"THT 10k", {10e3}},
        FormRow{"smd 0603 10k", {10e3}}, FormRow{"10k 0603", {10e3}}, FormRow{"0603 10k", {10e3}},
        FormRow{"10k 0402 1%", {10e3, 100}}, FormRow{"4700 0805", {4700}},
        FormRow{"1k 1206 5%", {1000, 500}}, FormRow{"2512 1k", {1000}}, FormRow{"0201 1k", {1000}},
        FormRow{"1k 1210", {1000}}, FormRow{"2010 1k", {1000}},
        // Alone, 1210 and 2010 are values that five bands show.
        FormRow{"1210", {1210}}, FormRow{"2010 \u00B1 1 %", {2010, 100}},
        FormRow{"1k 0.25W 1%", {1000, 100}}, FormRow{"1k 0,25 W", {1000}},
        FormRow{"1k 1/4 W", {1000}}, FormRow{"1k 1/4W", {1000}}, FormRow{"1k 1W", {1000}},
        FormRow{"1k 250mW", {1000}}, FormRow{"1k 0.5 w", {1000}},
        FormRow{"RES SMD 10K OHM 1% 1/10W 0603", {10e3, 100}},
        FormRow{"10k, 1%, 0603", {10e3, 100}}, FormRow{"10k; 1%; 0603", {10e3, 100}},
        FormRow{"Resistor, 10k", {10e3}}, FormRow{"10k;SMD;1%", {10e3, 100}},
        FormRow{"10k\t1%\t0603\n", {10e3, 100}}),
    RowNumber);

} // namespace
} // namespace colorcode
