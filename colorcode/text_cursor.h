// A reading position in a pasted text, for the small readers of its pieces: each takes what it
// recognises and moves on, or leaves the position where it was.
#pragma once

#include <cstddef>
#include <string_view>

namespace colorcode {

class TextCursor {
public:
    // The text must outlive the cursor. Its blanks are plain spaces: the line's reader sees to it.
    explicit TextCursor(std::string_view text) : text_(text) {}

    // Whether the text ends `ahead` places on.
    bool AtEnd(std::size_t ahead = 0) const { return at_ + ahead >= text_.size(); }
    std::size_t Position() const { return at_; }
    void MoveTo(std::size_t position) { at_ = position; }
    // The character `ahead` places on, or '\0' past the end.
    char Peek(std::size_t ahead = 0) const;
    bool AtDigit(std::size_t ahead = 0) const;
    bool AtBlank() const { return Peek() == ' '; }
    // The text from `start` to the current position.
    std::string_view Since(std::size_t start) const { return text_.substr(start, at_ - start); }
    // The text from the current position to the next blank or the end.
    std::string_view WordAhead() const;

    // Each moves past its match and says whether there was one.
    bool Take(std::string_view literal);
    bool TakeIgnoringCase(std::string_view asciiLiteral);
    bool SkipBlanks();
    // The run of ASCII digits here, maybe empty.
    std::string_view TakeDigits();

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace colorcode
