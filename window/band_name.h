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

} // namespace window
