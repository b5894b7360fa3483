#include "shown_result.h"

#include "band_reading.h"
#include "native_form.h"
#include "reading_text.h"
#include "resistance.h"
#include "standard_series.h"

#include <charconv>
#include <initializer_list>

namespace window::win32 {

using namespace colorcode;

namespace {

constexpr std::string_view Ohm = "\u03A9";

// The value label shows the bare number while previewing and "R =  " and the number after OK.
std::string ShownNumber(NativeForm &form) {
    const std::string text = form.Caption("Label1");
    return text.starts_with(ResultPrefix) ? text.substr(ResultPrefix.size()) : text;
}

// The temperature coefficient, which only six bands show: "50 ppm/K", or empty.
std::string ShownCoefficient(NativeForm &form) {
    return form.Caption(Form1CoefficientLine.name);
}

// Each text after the one before it, a blank between; an empty one adds nothing.
std::string Joined(std::initializer_list<std::string> texts) {
    std::string joined;
    for (const std::string &text : texts)
        if (!text.empty())
            joined += (joined.empty() ? "" : " ") + text;
    return joined;
}

} // namespace

std::optional<double> ShownValue(NativeForm &form) {
    // The label writes the user's decimal separator; from_chars reads a point, in any locale.
    std::string number = ShownNumber(form);
    const std::string separator = form.Controls().DecimalSeparator();
    if (const auto at = number.find(separator); !separator.empty() && at != std::string::npos)
        number = number.substr(0, at) + "." + number.substr(at + separator.size());
    double value = 0;
    const char *end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string ShownResult(NativeForm &form) {
    if (!ShownValue(form))
        return {};
    return Joined(
        {ShownNumber(form), std::string(Ohm), form.Caption("Label8"), ShownCoefficient(form)});
}

std::string PanelText(NativeForm &form) {
    const std::string panel =
        form.Caption("Label1") + " " + std::string(Ohm) + " " + form.Caption("Label8");
    return Joined({panel, ShownCoefficient(form)});
}

std::string ResultTooltipText(NativeForm &form) {
    const auto value = ShownValue(form);
    if (!value)
        return {};
    const std::string separator = form.Controls().DecimalSeparator();
    std::string tip = SiValueText(*value, separator);
    if (const auto tolerance = ToleranceShownAs(form.Caption("Label8"), separator))
        tip.append("\n").append(ToleranceRangeText(*value, *tolerance, separator));
    const int digits = BandListsFor(form.Layout().bandCount)->significantDigits;
    return tip.append("\n").append(StandardSeriesText(*value, separator, digits));
}

} // namespace window::win32
