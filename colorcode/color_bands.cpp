#include "color_bands.h"

namespace colorcode {

std::vector<std::string_view> EntryTexts(BandTable table) {
    std::vector<std::string_view> texts;
    texts.reserve(table.size());
    for (const ColorBand &band : table)
        texts.push_back(band.entryText);
    return texts;
}

std::optional<ColorBand> RowAt(BandTable table, ListPosition position) {
    if (position < 0 || static_cast<std::size_t>(position) >= table.size())
        return std::nullopt;
    return table[static_cast<std::size_t>(position)];
}

std::optional<ColorValue> BandColorFor(BandTable table, ListPosition position) {
    if (auto row = RowAt(table, position))
        return row->color;
    return std::nullopt;
}

std::optional<std::string_view> ToleranceTextFor(ListPosition position) {
    if (auto row = RowAt(ToleranceBands, position))
        return row->tolerance->text;
    return std::nullopt;
}

std::optional<Tolerance> ToleranceShownAs(std::string_view text) {
    for (const ColorBand &band : ToleranceBands)
        if (band.tolerance->text == text)
            return band.tolerance;
    return std::nullopt;
}

} // namespace colorcode
