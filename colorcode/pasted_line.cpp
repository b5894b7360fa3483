#include "pasted_line.h"

#include "left_aside.h"
#include "pasted_quantity.h"
#include "quoted_piece.h"
#include "text_cursor.h"

#include <algorithm>

namespace colorcode {

namespace {

// No way of writing a resistance needs more; a longer text is not one.
constexpr std::size_t LongestText = 1024;

struct Spelling {
    std::string_view from, to;
};

// Blanks of every kind become a space: a spreadsheet's cell copies with a tab or a line's end.
// The ohm sign becomes the Greek omega, and ℃ degrees and a C.
constexpr Spelling ReaderSpellings[] = {
    {"\t", " "},     {"\r", " "},     {"\n", " "},          {"\u00A0", " "},
    {"\u2009", " "}, {"\u202F", " "}, {"\u2126", "\u03A9"}, {"\u2103", "\u00B0C"},
};

// The bytes that start a spelling above: the controls and the lead bytes of U+00A0 and U+2xxx.
constexpr std::string_view SpellingStarts = "\t\r\n\xC2\xE2";

// The pasted text with one spelling for each blank and sign.
std::string ReaderText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t next = std::min(text.find_first_of(SpellingStarts, at), text.size());
        out += text.substr(at, next - at);
        at = next;
        if (at == text.size())
            break;
        const auto spelling =
            std::find_if(std::begin(ReaderSpellings), std::end(ReaderSpellings),
                         [&](const Spelling &s) { return text.substr(at).starts_with(s.from); });
        const bool respelled = spelling != std::end(ReaderSpellings);
        out += respelled ? spelling->to : text.substr(at, 1);
        at += respelled ? spelling->from.size() : 1;
    }
    return out;
}

bool AtFieldSeparator(const TextCursor &c) {
    return c.Peek() == ';' || (c.Peek() == ',' && (c.AtEnd(1) || c.Peek(1) == ' '));
}

void SkipSeparators(TextCursor &c) {
    while (c.SkipBlanks() || AtFieldSeparator(c)) {
        if (AtFieldSeparator(c))
            c.MoveTo(c.Position() + 1);
    }
}

// Where one piece may end: "4k7±5%" needs no blank before its tolerance.
bool AtPieceEnd(const TextCursor &c) {
    return c.AtEnd() || c.AtBlank() || AtFieldSeparator(c) || c.Peek() == '+' ||
           (c.Peek() == '\xC2' && c.Peek(1) == '\xB1');
}

LineReading Refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

std::string Both(std::string_view first, std::string_view second, std::string_view what) {
    return Quoted(first) + " y " + Quoted(second) + " son dos " + std::string(what);
}

std::optional<WrittenNumber> Written(const std::optional<Quantity> &q) {
    if (!q)
        return std::nullopt;
    return WrittenNumber{q->number, std::string(q->written)};
}

// The quantities of a line, each in its place: one value, one tolerance, one coefficient.
class PlacedQuantities {
public:
    // Why the quantity has no place, if it has none.
    std::optional<std::string> Place(const Quantity &q) {
        switch (q.kind) {
        case QuantityKind::MilliOrMega:
            return Quoted(q.written) + ": una m sin \u03A9 puede ser mili o mega";
        case QuantityKind::Watts:
            return std::nullopt;
        case QuantityKind::Number:
            if (IsPackageSize(q.written)) {
                package_ = package_.value_or(q);
                ++packageCount_;
                return std::nullopt;
            }
            return PlaceOnce(value_, q, "valores");
        case QuantityKind::Resistance:
            return PlaceOnce(value_, q, "valores");
        case QuantityKind::Percent:
            return PlaceOnce(tolerance_, q, "tolerancias");
        case QuantityKind::PartsPerMillion:
            return PlaceOnce(coefficient_, q, "coeficientes de temperatura");
        }
        return std::nullopt;
    }

    LineReading Reading() const {
        // "1210" alone is 121 × 10 Ω as much as a size; "0603" and "1206" no band reading writes.
        const bool sizeIsTheValue = !value_ && packageCount_ == 1 && ReadsAsBandValue(*package_);
        const std::optional<Quantity> &value = sizeIsTheValue ? package_ : value_;
        if (!value)
            return Refused(package_ ? Quoted(package_->written) +
                                          " es un tama\u00F1o de encapsulado, no un valor"
                                    : std::string(NotAResistance));
        return {PastedLine{value->number, Written(tolerance_), Written(coefficient_)}, {}};
    }

private:
    static std::optional<std::string> PlaceOnce(std::optional<Quantity> &place, const Quantity &q,
                                                std::string_view what) {
        if (place)
            return Both(place->written, q.written, what);
        place = q;
        return std::nullopt;
    }

    // Written as a band reading writes a value: no leading zero, three significant digits at most.
    static bool ReadsAsBandValue(const Quantity &q) {
        return q.written.front() != '0' && q.number.digits.size() <= 3;
    }

    std::optional<Quantity> value_, tolerance_, coefficient_;
    std::optional<Quantity> package_; // the first of packageCount_ package sizes
    int packageCount_ = 0;
};

} // namespace

LineReading ReadPastedLine(std::string_view pasted) {
    if (pasted.size() > LongestText)
        return Refused(std::string(NotAResistance));
    const std::string text = ReaderText(pasted);
    // Words alone ("cuatro mil") are no value at all, rather than a piece it cannot read.
    if (text.find_first_of("0123456789") == std::string::npos)
        return Refused(std::string(NotAResistance));

    TextCursor c(text);
    SkipSeparators(c);
    TakeResultLabel(c);
    PlacedQuantities placed;
    for (SkipSeparators(c); !c.AtEnd(); SkipSeparators(c)) {
        const std::size_t start = c.Position();
        const bool word = TakeWordLeftAside(c);
        const std::optional<Quantity> q = word ? std::nullopt : ReadQuantity(c);
        if ((!word && !q) || !AtPieceEnd(c))
            return Refused("no s\u00E9 leer " +
                           Quoted(std::string(c.Since(start)) + std::string(c.WordAhead())));
        if (q)
            if (auto why = placed.Place(*q))
                return Refused(std::move(*why));
    }
    return placed.Reading();
}

} // namespace colorcode
