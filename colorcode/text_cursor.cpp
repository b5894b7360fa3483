#include "text_cursor.h"

namespace colorcode {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

char TextCursor::Peek(std::size_t ahead) const {
    return at_ + ahead < text_.size() ? text_[at_ + ahead] : '\0';
}

bool TextCursor::AtDigit(std::size_t ahead) const {
    const char c = Peek(ahead);
    return c >= '0' && c <= '9';
}

std::string_view TextCursor::WordAhead() const {
    const std::string_view rest = text_.substr(at_);
    return rest.substr(0, rest.find(' '));
}

bool TextCursor::Take(std::string_view literal) {
    if (text_.substr(at_, literal.size()) != literal)
        return false;
    at_ += literal.size();
    return true;
}

bool TextCursor::TakeIgnoringCase(std::string_view asciiLiteral) {
    const std::string_view here = text_.substr(at_, asciiLiteral.size());
    if (here.size() != asciiLiteral.size())
        return false;
    for (std::size_t i = 0; i < here.size(); ++i)
        if (Lower(here[i]) != Lower(asciiLiteral[i]))
            return false;
    at_ += asciiLiteral.size();
    return true;
}

bool TextCursor::SkipBlanks() {
    const std::size_t start = at_;
    while (AtBlank())
        ++at_;
    return at_ != start;
}

std::string_view TextCursor::TakeDigits() {
    const std::size_t start = at_;
    while (AtDigit())
        ++at_;
    return Since(start);
}

} // namespace colorcode
