#include "quoted_piece.h"

#include <gtest/gtest.h>

#include <string>

namespace colorcode {
namespace {

struct QuoteRow {
    const char *name;
    std::string piece;
    std::string quoted;
};

void PrintTo(const QuoteRow &row, std::ostream *os) {
    *os << row.name;
}

class QuotedPiece : public testing::TestWithParam<QuoteRow> {};

TEST_P(QuotedPiece, IsOneLineOfValidUtf8) {
    EXPECT_EQ(Quoted(GetParam().piece), GetParam().quoted);
}

const std::string Replacement = "\uFFFD";

// Ill-formed sequences become one U+FFFD per maximal subpart (Unicode 15, section 3.9).
INSTANTIATE_TEST_SUITE_P(
    Pieces, QuotedPiece,
    testing::Values(
        QuoteRow{"Ascii", "0.25X", "\u00AB0.25X\u00BB"},
        QuoteRow{"TwoThreeAndFourBytes", "\u00B1\u03A9\u2126\U0001F600",
                 "\u00AB\u00B1\u03A9\u2126\U0001F600\u00BB"},
        QuoteRow{"Empty", "", "\u00AB\u00BB"},
        QuoteRow{"ControlCharacters", "a\nb\tc\x7F",
                 "\u00ABa" + Replacement + "b" + Replacement + "c" + Replacement + "\u00BB"},
        QuoteRow{"C1Control", "\u0085", "\u00AB" + Replacement + "\u00BB"},
        QuoteRow{"Nul", std::string{'4', '\0', '7'}, "\u00AB4" + Replacement + "7\u00BB"},
        QuoteRow{"LoneContinuation", "\x80", "\u00AB" + Replacement + "\u00BB"},
        QuoteRow{"TruncatedAtTheEnd", "4\xE2\x84", "\u00AB4" + Replacement + "\u00BB"},
        QuoteRow{"Overlong", "\xC0\xAF", "\u00AB" + Replacement + Replacement + "\u00BB"},
        QuoteRow{"Surrogate", "\xED\xA0\x80",
                 "\u00AB" + Replacement + Replacement + Replacement + "\u00BB"},
        QuoteRow{"AboveU10FFFF", "\xF4\x90\x80\x80",
                 "\u00AB" + Replacement + Replacement + Replacement + Replacement + "\u00BB"},
        QuoteRow{"TwentyFourCharactersStayWhole", std::string(24, '7'),
                 "\u00AB" + std::string(24, '7') + "\u00BB"},
        QuoteRow{"LongerIsCutAfterTwentyFour", "\u03A9" + std::string(30, '7'),
                 "\u00AB\u03A9" + std::string(23, '7') + "\u2026\u00BB"}),
    [](const testing::TestParamInfo<QuoteRow> &info) { return info.param.name; });

} // namespace
} // namespace colorcode
