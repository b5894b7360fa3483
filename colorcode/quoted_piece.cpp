#include "quoted_piece.h"

namespace colorcode {

namespace {

constexpr std::size_t MostCharacters = 24;
constexpr std::string_view Replacement = "\uFFFD";

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The UTF-8 character at the start of `text`: its bytes, and whether it is well formed (RFC 3629:
// no overlong forms, no surrogates, nothing above U+10FFFF). An ill-formed one is its maximal
// subpart, the longest start of a well-formed character, or one byte.
struct Character {
    std::size_t length;
    bool wellFormed;
};

Character CharacterAt(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead < 0x80)
        return {1, true};
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {1, false};
    }
    if (byte(1) < low || byte(1) > high)
        return {1, false};
    for (std::size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i)))
            return {i, false};
    return {length, true};
}

// C0 and C1 controls and DEL would break the line or show nothing.
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1)
        return lead < 0x20 || lead == 0x7F;
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

} // namespace

std::string Quoted(std::string_view piece) {
    std::string out = "\u00AB";
    std::size_t characters = 0;
    for (std::size_t at = 0; at < piece.size(); ++characters) {
        if (characters == MostCharacters) {
            out += "\u2026";
            break;
        }
        const Character c = CharacterAt(piece.substr(at));
        const std::string_view character = piece.substr(at, c.length);
        out += c.wellFormed && !IsControl(character) ? character : Replacement;
        at += c.length;
    }
    return out + "\u00BB";
}

} // namespace colorcode
