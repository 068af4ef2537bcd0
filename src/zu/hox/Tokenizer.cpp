#include "zu/hox/Tokenizer.h"

namespace zu::hox {

Tokenizer::Tokenizer(String text, String delimiters, bool keepEmpty)
    : text_(std::move(text)), delimiters_(std::move(delimiters)), keepEmpty_(keepEmpty) {
    skipEmptyTokens();
}

bool Tokenizer::hasMoreTokens() const noexcept {
    return keepEmpty_ ? position_ <= text_.length() : position_ < text_.length();
}

Token Tokenizer::nextToken() noexcept {
    const std::uint32_t start = position_;
    while (position_ < text_.length() && !atDelimiter()) ++position_;
    const Token token{start, position_ - start};
    ++position_;
    skipEmptyTokens();
    return token;
}

bool Tokenizer::atDelimiter() const noexcept {
    return delimiters_.find(text_[position_]) != String::npos;
}

void Tokenizer::skipEmptyTokens() noexcept {
    while (!keepEmpty_ && position_ < text_.length() && atDelimiter()) ++position_;
}

SplitText splitTokens(const String& text, const String& delimiters, bool countEmpty) {
    SplitText split;
    for (Tokenizer tokenizer(text, delimiters, true); tokenizer.hasMoreTokens();) {
        const Token token = tokenizer.nextToken();
        const bool isInner = !split.tokens.empty() && tokenizer.hasMoreTokens();
        if (countEmpty && isInner && token.length == 0) ++split.emptyCount;
        split.tokens.push_back(token);
    }
    return split;
}

} // namespace zu::hox
