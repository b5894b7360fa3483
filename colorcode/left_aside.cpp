#include "left_aside.h"

#include <algorithm>

namespace colorcode {

namespace {

constexpr std::string_view Words[] = {"resistor", "res", "smd", "tht"};

// The inch codes of the common chip resistors.
constexpr std::string_view PackageSizes[] = {"0201", "0402", "0603", "0805", "1206",
                                             "1210", "1812", "2010", "2512"};

} // namespace

bool TakeWordLeftAside(TextCursor &cursor) {
    return std::any_of(std::begin(Words), std::end(Words),
                       [&](std::string_view word) { return cursor.TakeIgnoringCase(word); });
}

bool TakeResultLabel(TextCursor &cursor) {
    const std::size_t start = cursor.Position();
    if (cursor.Take("R")) {
        cursor.SkipBlanks();
        if (cursor.Take("="))
            return true;
    }
    cursor.MoveTo(start);
    return false;
}

bool IsPackageSize(std::string_view written) {
    return std::find(std::begin(PackageSizes), std::end(PackageSizes), written) !=
           std::end(PackageSizes);
}

} // namespace colorcode
