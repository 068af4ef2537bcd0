/*
 * Checks that text is split into pairs of offset and length, with empty tokens kept or passed
 * over.
 */
#include "zu/hox/Tokenizer.h"

#include <gtest/gtest.h>

namespace zu::hox {
namespace {

TEST(Tokenizer, SplittingKeepsEmptyTokensAndCountsTheInnerOnes) {
    // The empty tokens at the start of ::1 and at the end of 1: are kept but not counted.
    const std::pair<const char*, SplitText> cases[] = {
        {"1::2", {{{0, 1}, {2, 0}, {3, 1}}, 1}},
        {"::1", {{{0, 0}, {1, 0}, {2, 1}}, 1}},
        {"1:", {{{0, 1}, {2, 0}}, 0}},
        {"", {{Token{0, 0}}, 0}},
    };
    for (const auto& [text, expected] : cases) {
        const SplitText split = splitTokens(text, ":", true);
        EXPECT_EQ(split.tokens, expected.tokens) << text;
        EXPECT_EQ(split.emptyCount, expected.emptyCount) << text;
    }
    EXPECT_EQ(splitTokens("1::2", ":").emptyCount, 0u);
}

TEST(Tokenizer, CanPassOverEmptyTokens) {
    Vector<Token> tokens;
    // Both comma and space separate, so ab is found at 2 and c at 6.
    for (Tokenizer words(" ,ab, c,", ", ", false); words.hasMoreTokens();) tokens.push_back(words.nextToken());
    EXPECT_EQ(tokens, (Vector<Token>{{2, 2}, {6, 1}}));
}

} // namespace
} // namespace zu::hox
