#include "shown_reading.h"

#include "reading_text.h"
#include "resistance.h"
#include "standard_series.h"

#include <initializer_list>

namespace window {

namespace {

constexpr std::string_view Ohm = "\u03A9";

// Each text after the one before it, a blank between; an empty one adds nothing.
std::string Joined(std::initializer_list<std::string_view> texts) {
    std::string joined;
    for (std::string_view text : texts)
        if (!text.empty())
            joined.append(joined.empty() ? "" : " ").append(text);
    return joined;
}

} // namespace

std::string ValueLabelText(const ShownReading &shown) {
    switch (shown.value) {
    case ShownReading::Value::Preview:
        return shown.number;
    case ShownReading::Value::Result:
        return std::string(colorcode::ResultPrefix) + shown.number;
    case ShownReading::Value::None:
        break;
    }
    return {};
}

std::string_view CoefficientLineText(const ShownReading &shown) {
    return shown.coefficient ? shown.coefficient->text : std::string_view();
}

std::string CopyText(const ShownReading &shown) {
    if (shown.value == ShownReading::Value::None)
        return {};
    return Joined({shown.number, Ohm, shown.toleranceText, CoefficientLineText(shown)});
}

std::string PanelWords(const ShownReading &shown) {
    return Joined({ValueLabelText(shown), Ohm, shown.toleranceText, CoefficientLineText(shown)});
}

bool AnnouncedAfterOk(const ShownReading &before, const ShownReading &after) {
    return after.value == ShownReading::Value::Result && after.tolerance &&
           PanelWords(after) != PanelWords(before);
}

std::string TooltipText(const ShownReading &shown, int significantDigits,
                        std::string_view decimalSeparator) {
    if (shown.value == ShownReading::Value::None)
        return {};
    std::string tip = colorcode::SiValueText(shown.ohms, decimalSeparator);
    if (shown.tolerance)
        tip.append("\n").append(
            colorcode::ToleranceRangeText(shown.ohms, *shown.tolerance, decimalSeparator));
    return tip.append("\n").append(
        colorcode::StandardSeriesText(shown.ohms, decimalSeparator, significantDigits));
}

} // namespace window
