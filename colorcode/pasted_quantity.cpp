#include "pasted_quantity.h"

namespace colorcode {

namespace {

constexpr std::string_view Ohm = "\u03A9";

// The power of "m": milli before a unit; alone, people write it for mega too.
constexpr int Milli = -3;

// IEC 60062's letter code: the letter stands where the decimal point would ("4K7", "R47").
struct CodeLetter {
    char letter;
    int power;
};
constexpr CodeLetter CodeLetters[] = {{'R', 0}, {'r', 0}, {'K', 3}, {'k', 3},
                                      {'M', 6}, {'G', 9}, {'g', 9}, {'m', Milli}};

bool TakePlusMinus(TextCursor &c) {
    return c.Take("\u00B1") || c.Take("+/-") || c.Take("+-");
}

// "Ω", "ohm" or "ohms", after blanks or none; the cursor stays where it was when none follows.
bool TakeOhms(TextCursor &c) {
    const std::size_t start = c.Position();
    c.SkipBlanks();
    if (c.Take(Ohm) || c.TakeIgnoringCase("ohms") || c.TakeIgnoringCase("ohm"))
        return true;
    c.MoveTo(start);
    return false;
}

// "ppm", "ppm/K", "ppm/°C", with blanks or none around the stroke.
bool TakePartsPerMillion(TextCursor &c) {
    if (!c.TakeIgnoringCase("ppm"))
        return false;
    const std::size_t bare = c.Position();
    c.SkipBlanks();
    if (c.Take("/")) {
        c.SkipBlanks();
        if (c.TakeIgnoringCase("k") || c.TakeIgnoringCase("\u00B0c") ||
            c.TakeIgnoringCase("\u00BAc") || c.TakeIgnoringCase("c"))
            return true;
    }
    c.MoveTo(bare);
    return true;
}

// "W" or "mW", in either case of the w.
bool TakeWatts(TextCursor &c) {
    const std::size_t start = c.Position();
    c.Take("m");
    if (c.TakeIgnoringCase("w"))
        return true;
    c.MoveTo(start);
    return false;
}

// The "/4 W" of "1/4 W"; the cursor stays where it was when the watts do not follow.
bool TakeFractionOfWatts(TextCursor &c) {
    const std::size_t start = c.Position();
    if (c.Take("/") && !c.TakeDigits().empty()) {
        c.SkipBlanks();
        if (TakeWatts(c))
            return true;
    }
    c.MoveTo(start);
    return false;
}

// The power of ten of an SI prefix from milli to giga, or of "MEG", the circuit simulators' mega;
// none where no prefix starts here. `attached`: no blank before it, which the letter code's "R"
// needs ("47R").
std::optional<int> TakePrefix(TextCursor &c, bool attached) {
    if (c.TakeIgnoringCase("meg"))
        return 6;
    if (c.Take("G") || c.Take("g"))
        return 9;
    if (c.Take("M"))
        return 6;
    if (c.Take("k") || c.Take("K"))
        return 3;
    if (c.Take("m"))
        return Milli;
    if (attached && (c.Take("R") || c.Take("r")))
        return 0;
    return std::nullopt;
}

// A resistance in ohms, unless a lone "m" leaves it open.
QuantityKind ResistanceKind(int power, bool unit) {
    return power == Milli && !unit ? QuantityKind::MilliOrMega : QuantityKind::Resistance;
}

// The letter code after the whole part: "K7" of "4K7", "R47"; the cursor stays where it was when
// no letter followed by a digit is here.
std::optional<std::pair<QuantityKind, Decimal>> ReadLetterCode(TextCursor &c,
                                                               std::string_view whole) {
    for (const CodeLetter &code : CodeLetters) {
        if (c.Peek() != code.letter || !c.AtDigit(1))
            continue;
        c.MoveTo(c.Position() + 1);
        const std::string_view fraction = c.TakeDigits();
        const bool unit = TakeOhms(c);
        return std::pair{ResistanceKind(code.power, unit),
                         MakeDecimal(whole, fraction, code.power)};
    }
    return std::nullopt;
}

} // namespace

std::optional<Quantity> ReadQuantity(TextCursor &c) {
    const std::size_t start = c.Position();
    const auto made = [&](QuantityKind kind, Decimal number) {
        return Quantity{kind, std::move(number), c.Since(start)};
    };
    const bool plusMinus = TakePlusMinus(c);
    if (plusMinus)
        c.SkipBlanks();
    const std::string_view whole = c.TakeDigits();
    if (!plusMinus)
        if (auto code = ReadLetterCode(c, whole))
            return made(code->first, std::move(code->second));
    std::string_view fraction;
    if ((c.Peek() == '.' || c.Peek() == ',') && c.AtDigit(1)) {
        c.MoveTo(c.Position() + 1);
        fraction = c.TakeDigits();
    }
    if (whole.empty() && fraction.empty()) {
        c.MoveTo(start);
        return std::nullopt;
    }
    if (!plusMinus && fraction.empty() && TakeFractionOfWatts(c))
        return made(QuantityKind::Watts, {});

    const std::size_t end = c.Position();
    c.SkipBlanks();
    if (c.Take("%"))
        return made(QuantityKind::Percent, MakeDecimal(whole, fraction, 0));
    if (TakePartsPerMillion(c))
        return made(QuantityKind::PartsPerMillion, MakeDecimal(whole, fraction, 0));
    if (plusMinus) {
        // "± 5": a tolerance whose percent sign was left out.
        c.MoveTo(end);
        return made(QuantityKind::Percent, MakeDecimal(whole, fraction, 0));
    }
    if (TakeWatts(c))
        return made(QuantityKind::Watts, {});
    const std::optional<int> prefix = TakePrefix(c, c.Position() == end);
    const bool unit = TakeOhms(c);
    if (prefix || unit)
        return made(ResistanceKind(prefix.value_or(0), unit),
                    MakeDecimal(whole, fraction, prefix.value_or(0)));
    c.MoveTo(end);
    return made(QuantityKind::Number, MakeDecimal(whole, fraction, 0));
}

} // namespace colorcode
