// Whatever Copiar writes, Pegar valor reads: every reading of four, five and six bands (every
// combination of every list), copied from the panel and pasted back into a window that shows any
// band count, shows the same value, tolerance and coefficient.
#include "data_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace window {
namespace {

struct Counts {
    int copiedFrom, pastedInto;
};

class CopyPasteRoundTrip : public testing::TestWithParam<Counts> {};

// Every combination of positions of the layout's lists, in the layout's order of bands, each
// handed to visit once the window shows its reading; the first failure ends the walk.
template <typename Visit> void EveryReading(DataWindow &w, std::size_t band, Visit &&visit) {
    const FormLayout &layout = *Form1Layout(w.handlers.BandCount());
    if (band == layout.bands.size()) {
        w.handlers.Click("OK");
        return visit();
    }
    const std::string list(layout.bands[band].list);
    const auto entries = static_cast<ListPosition>(w.lists[list].entries.size());
    for (ListPosition position = 0; position < entries && !testing::Test::HasFailure();
         ++position) {
        w.Choose(list, position);
        EveryReading(w, band + 1, visit);
    }
}

// More bands than the copied reading's show a coefficient of their own: only one that was copied
// must come back.
std::string Described(const ShownReading &shown, bool withCoefficient) {
    return shown.number + " | " + shown.toleranceText + " | " +
           std::string(withCoefficient ? CoefficientLineText(shown) : "");
}

TEST_P(CopyPasteRoundTrip, ShowsTheSameValueToleranceAndCoefficient) {
    const Counts counts = GetParam();
    DataWindow copied, pasted;
    copied.handlers.BandCount_Click(counts.copiedFrom);
    std::size_t readings = 0;
    EveryReading(copied, 0, [&] {
        ++readings;
        // What screen readers heard is another test's business, and would fill the memory here.
        copied.announced.clear();
        pasted.announced.clear();
        const ShownReading &original = copied.handlers.Shown();
        const std::string text = CopyText(original);
        pasted.handlers.BandCount_Click(counts.pastedInto);
        const auto refusal = pasted.handlers.PasteValue_Click(text);
        ASSERT_EQ(refusal, std::nullopt) << text;
        const ShownReading &shown = pasted.handlers.Shown();
        ASSERT_EQ(shown.value, ShownReading::Value::Result) << text;
        ASSERT_EQ(shown.ohms, original.ohms) << text;
        const bool copiedCoefficient = original.coefficient.has_value();
        ASSERT_EQ(Described(shown, copiedCoefficient), Described(original, copiedCoefficient))
            << text;
    });
    EXPECT_GT(readings, 0u);
}

std::string CountsName(const testing::TestParamInfo<Counts> &info) {
    return "From" + std::to_string(info.param.copiedFrom) + "Into" +
           std::to_string(info.param.pastedInto);
}

INSTANTIATE_TEST_SUITE_P(EveryBandCount, CopyPasteRoundTrip,
                         testing::Values(Counts{4, 4}, Counts{4, 5}, Counts{4, 6}, Counts{5, 4},
                                         Counts{5, 5}, Counts{5, 6}, Counts{6, 4}, Counts{6, 5},
                                         Counts{6, 6}),
                         CountsName);

} // namespace
} // namespace window
