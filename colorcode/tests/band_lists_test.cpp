#include "band_lists.h"

#include <gtest/gtest.h>

#include <optional>

namespace colorcode {
namespace {

bool SameTable(BandTable a, BandTable b) {
    return a.data() == b.data() && a.size() == b.size();
}

TEST(BandListsFor, FourBandsAreTheDescribedLists) {
    const auto lists = BandListsFor(4);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->bandCount, 4);
    EXPECT_EQ(lists->significantDigits, 2);
    EXPECT_TRUE(SameTable(lists->multiplier, DigitBands));
    EXPECT_TRUE(SameTable(lists->tolerance, ToleranceBands));
    EXPECT_TRUE(lists->coefficient.empty());
}

TEST(BandListsFor, FiveBandsAddADigitAndTheExtendedMultiplierAndTolerance) {
    const auto lists = BandListsFor(5);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->bandCount, 5);
    EXPECT_EQ(lists->significantDigits, 3);
    EXPECT_TRUE(SameTable(lists->multiplier, ExtendedMultiplierBands));
    EXPECT_TRUE(SameTable(lists->tolerance, ExtendedToleranceBands));
    EXPECT_TRUE(lists->coefficient.empty());
}

TEST(BandListsFor, SixBandsAreFiveAndTheTemperatureCoefficient) {
    const auto lists = BandListsFor(6);
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->bandCount, 6);
    EXPECT_EQ(lists->significantDigits, 3);
    EXPECT_TRUE(SameTable(lists->multiplier, ExtendedMultiplierBands));
    EXPECT_TRUE(SameTable(lists->tolerance, ExtendedToleranceBands));
    EXPECT_TRUE(SameTable(lists->coefficient, TemperatureCoefficientBands));
}

TEST(BandListsFor, NoOtherBandCount) {
    for (int count : {-1, 0, 3, 7, 10}) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(BandListsFor(count).has_value());
    }
}

struct PowerRow {
    const char *name;
    BandTable multiplier;
    ListPosition position;
    std::optional<int> power;
};

void PrintTo(const PowerRow &r, std::ostream *os) {
    *os << r.name;
}

class MultiplierPowerAt : public testing::TestWithParam<PowerRow> {};

TEST_P(MultiplierPowerAt, IsTheNumberOfZerosOrGoldAndSilver) {
    EXPECT_EQ(MultiplierPower(GetParam().multiplier, GetParam().position), GetParam().power);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MultiplierPowerAt,
    testing::Values(PowerRow{"FourBandBlack", DigitBands, 0, 0},
                    PowerRow{"FourBandRed", DigitBands, 2, 2},
                    PowerRow{"FourBandWhite", DigitBands, 9, 9},
                    PowerRow{"FourBandsHaveNoGold", DigitBands, 10, std::nullopt},
                    PowerRow{"FourBandNothingSelected", DigitBands, -1, std::nullopt},
                    PowerRow{"FiveBandBlack", ExtendedMultiplierBands, 0, 0},
                    PowerRow{"FiveBandWhite", ExtendedMultiplierBands, 9, 9},
                    PowerRow{"FiveBandGoldIsATenth", ExtendedMultiplierBands, 10, -1},
                    PowerRow{"FiveBandSilverIsAHundredth", ExtendedMultiplierBands, 11, -2},
                    PowerRow{"FiveBandPastTheEnd", ExtendedMultiplierBands, 12, std::nullopt},
                    PowerRow{"FiveBandNothingSelected", ExtendedMultiplierBands, -1, std::nullopt}),
    [](const testing::TestParamInfo<PowerRow> &info) { return std::string(info.param.name); });

TEST(MultiplierPositionFor, PlacesEveryPowerFromSilverToWhite) {
    EXPECT_EQ(MultiplierPositionFor(-2), 11);
    EXPECT_EQ(MultiplierPositionFor(-1), 10);
    EXPECT_EQ(MultiplierPositionFor(0), 0);
    EXPECT_EQ(MultiplierPositionFor(3), 3);
    EXPECT_EQ(MultiplierPositionFor(9), 9);
    for (int beyond : {-3, 10, -100, 100}) {
        SCOPED_TRACE(beyond);
        EXPECT_FALSE(MultiplierPositionFor(beyond).has_value());
    }
}

TEST(MultiplierPositionFor, IsWhereMultiplierPowerFindsThatPower) {
    for (int power = -2; power <= 9; ++power) {
        SCOPED_TRACE(power);
        EXPECT_EQ(MultiplierPower(ExtendedMultiplierBands, *MultiplierPositionFor(power)), power);
    }
}

} // namespace
} // namespace colorcode
