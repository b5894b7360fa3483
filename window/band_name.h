// What a drawn band tells screen readers: its list's caption, the entry chosen and what that
// entry stands for. Pure; both front ends name their bands with it, in the same words.
#pragma once

#include "form_layouts.h"

#include <string>
#include <string_view>

namespace window {

// "1era cifra: amari, 4", "Toleranc.: verd, ± 0,5 %", "Multiplic.: or, × 0,1",
// "Coef. temp.: rojo, 50 ppm/K". Runs of blanks read as one. The caption alone for a position
// outside the band's list.
std::string BandName(std::string_view caption, BandRole role, int bandCount,
                     colorcode::ListPosition position, std::string_view decimalSeparator);

// The same for a band of a layout, by its list's caption as the layout describes it, for the row
// of its list's table that the band shows (Form1Handlers::BandShows).
std::string BandName(const FormLayout &layout, const BandControls &band,
                     colorcode::ListPosition shown, std::string_view decimalSeparator);

} // namespace window
