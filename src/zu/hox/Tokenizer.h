#pragma once

#include "zu/hox/StringBase.h"
#include "zu/hox/Vector.h"

namespace zu::hox {

/// A place in the text that was split.
struct Token {
    std::uint32_t start;
    std::uint32_t length;

    bool operator==(const Token&) const = default;
};

/// Splits a copy of a text at each character of a set.
class Tokenizer {
public:
    /// With `keepEmpty`, n delimiters always give n + 1 tokens.
    Tokenizer(String text, String delimiters, bool keepEmpty);
    virtual ~Tokenizer() = default;

    bool hasMoreTokens() const noexcept;
    Token nextToken() noexcept;

private:
    bool atDelimiter() const noexcept;
    void skipEmptyTokens() noexcept;

    String text_;
    String delimiters_;
    std::uint32_t position_ = 0;
    bool keepEmpty_;
};

struct SplitText {
    Vector<Token> tokens;
    std::uint32_t emptyCount = 0;
};

/// Every token, the empty ones included. With `countEmpty`, counts those that are neither first nor last.
SplitText splitTokens(const String& text, const String& delimiters, bool countEmpty = false);

} // namespace zu::hox
