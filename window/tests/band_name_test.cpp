// The names screen readers hear for the drawn bands, in every band count: the rows come from the
// captions and tables the window shows, written as a person reads them.
#include "band_name.h"

#include <gtest/gtest.h>

namespace window {
namespace {

TEST(BandName, SaysTheCaptionTheEntryAndWhatItStandsFor) {
    struct Row {
        const char *name;
        const char *caption;
        BandRole role;
        int bandCount;
        colorcode::ListPosition position;
        const char *separator;
        const char *expected;
    };
    const Row rows[] = {
        {"first digit", "1era cifra ", BandRole::FirstDigit, 4, 4, ",", "1era cifra: amari, 4"},
        {"blanks inside a caption read as one", "2a   cifra  ", BandRole::SecondDigit, 4, 7, ",",
         "2a cifra: violet, 7"},
        {"four bands' multiplier is its number of zeros", "No.  de ceros", BandRole::Multiplier, 4,
         2, ",", "No. de ceros: rojo, 2"},
        {"an entry's trailing blank is not read", "Toleranc.", BandRole::Tolerance, 4, 3, ",",
         "Toleranc.: plata, \u00B1 10 %"},
        {"third digit", "3ra cifra", BandRole::ThirdDigit, 5, 9, ",", "3ra cifra: blanc, 9"},
        {"five bands' multiplier is its factor", "Multiplic.", BandRole::Multiplier, 5, 10, ",",
         "Multiplic.: or, \u00D7 0,1"},
        {"the factor in the user's separator", "Multiplic.", BandRole::Multiplier, 6, 11, ".",
         "Multiplic.: plata, \u00D7 0.01"},
        {"a whole factor", "Multiplic.", BandRole::Multiplier, 5, 3, ",",
         "Multiplic.: naranj, \u00D7 1000"},
        {"a precision tolerance", "Toleranc.", BandRole::Tolerance, 5, 5, ",",
         "Toleranc.: verd, \u00B1 0,5 %"},
        {"temperature coefficient", "Coef. temp.", BandRole::Coefficient, 6, 2, ",",
         "Coef. temp.: rojo, 50 ppm/K"},
        {"no entry chosen", "1era cifra ", BandRole::FirstDigit, 4, -1, ",", "1era cifra"},
        {"gold is no entry of four bands' multiplier", "No.  de ceros", BandRole::Multiplier, 4, 10,
         ",", "No. de ceros"},
    };
    for (const Row &row : rows)
        EXPECT_EQ(BandName(row.caption, row.role, row.bandCount, row.position, row.separator),
                  row.expected)
            << row.name;
}

} // namespace
} // namespace window
