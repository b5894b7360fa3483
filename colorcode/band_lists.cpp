#include "band_lists.h"

namespace colorcode {

namespace {

constexpr ListPosition Gold = 10;
constexpr ListPosition Silver = 11;

bool Holds(BandTable table, ListPosition position) {
    return position >= 0 && static_cast<std::size_t>(position) < table.size();
}

} // namespace

std::optional<BandLists> BandListsFor(int bandCount) {
    switch (bandCount) {
    case 4:
        return BandLists{4, 2, DigitBands, ToleranceBands, {}};
    case 5:
        return BandLists{5, 3, ExtendedMultiplierBands, ExtendedToleranceBands, {}};
    case 6:
        return BandLists{6, 3, ExtendedMultiplierBands, ExtendedToleranceBands,
                         TemperatureCoefficientBands};
    default:
        return std::nullopt;
    }
}

std::optional<int> MultiplierPower(BandTable multiplier, ListPosition position) {
    if (!Holds(multiplier, position))
        return std::nullopt;
    switch (position) {
    case Gold:
        return -1;
    case Silver:
        return -2;
    default:
        return position;
    }
}

std::optional<ListPosition> MultiplierPositionFor(int power) {
    switch (power) {
    case -1:
        return Gold;
    case -2:
        return Silver;
    default:
        if (power < 0 || power > 9)
            return std::nullopt;
        return static_cast<ListPosition>(power);
    }
}

} // namespace colorcode
