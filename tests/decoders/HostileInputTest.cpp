#include "tests/decoders/Decoders.h"

#include "tests/support/Bytes.h"
#include "tests/support/TaskAllocations.h"
#include "zu/hox/Noncopyable.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <random>

#include <gtest/gtest.h>

#include <windows.h>

namespace {

/// No input here is longer than a page, so a block of this size can only come from trusting a count.
constexpr std::size_t unbackedSize = 1 << 20;

} // namespace

void* operator new(std::size_t size) {
    void* const block = size < unbackedSize ? std::malloc(size) : nullptr;
    if (!block) throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

namespace zu::test {

void PrintTo(const Decoder& decoder, std::ostream* out) {
    *out << decoder.name;
}

namespace {

/// One page between two that cannot be touched, so that a read outside the input ends the test.
class FencedPage : hox::Noncopyable {
public:
    FencedPage() { VirtualAlloc(page(), pageSize, MEM_COMMIT, PAGE_READWRITE); }
    ~FencedPage() { VirtualFree(reserved_, 0, MEM_RELEASE); }

    hox::ByteView atStart(hox::ByteView bytes) { return place(bytes, 0); }
    hox::ByteView atEnd(hox::ByteView bytes) { return place(bytes, pageSize - bytes.size()); }

private:
    static constexpr std::size_t pageSize = 4096;

    std::uint8_t* page() const { return static_cast<std::uint8_t*>(reserved_) + pageSize; }

    hox::ByteView place(hox::ByteView bytes, std::size_t offset) {
        std::ranges::copy(bytes, page() + offset);
        return {page() + offset, bytes.size()};
    }

    void* reserved_ = VirtualAlloc(nullptr, 3 * pageSize, MEM_RESERVE, PAGE_NOACCESS);
};

/// Makes one to three changes, of the sorts that turn a length or a count against its reader.
Bytes mutated(Bytes bytes, std::mt19937& random) {
    constexpr std::uint8_t edges[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF};
    for (auto changes = 1 + random() % 3; changes > 0 && !bytes.empty(); --changes) {
        const auto at = bytes.begin() + random() % bytes.size();
        const auto fieldEnd = at + std::min<std::ptrdiff_t>(2 << random() % 2, bytes.end() - at);
        const std::uint8_t edge = edges[random() % std::size(edges)];
        switch (random() % 7) {
        case 0: *at ^= 1 << random() % 8; break;
        case 1: *at = static_cast<std::uint8_t>(random()); break;
        case 2: *at += random() % 9 - 4; break;
        case 3: *at = edge; break;
        case 4: std::fill(at, fieldEnd, edge); break;
        case 5: bytes.erase(at, fieldEnd); break;
        default: bytes.insert(at, fieldEnd - at, edge); break;
        }
    }
    return bytes;
}

class HostileInput : public testing::TestWithParam<Decoder> {
protected:
    testing::AssertionResult givesAValueOrARefusal(hox::ByteView input) {
        for (const auto place : {&FencedPage::atEnd, &FencedPage::atStart}) {
            try {
                GetParam().decode((page_.*place)(input));
            } catch (const std::exception& error) {
                if (!GetParam().isRefusal(error)) return failure(input) << " threw " << error.what();
            }
        }
        return testing::AssertionSuccess();
    }

private:
    static testing::AssertionResult failure(hox::ByteView input) { return testing::AssertionFailure() << toHex(input); }

    FencedPage page_;
};

TEST_P(HostileInput, GivesAValueOrTheDecodersOwnErrorAndLeaksNothing) {
    constexpr int mutationsPerSample = 5000;
    for (const std::string& text : GetParam().samples) {
        const Bytes sample = fromHex(text);
        ASSERT_NO_THROW(GetParam().decode(sample)) << text;

        TaskAllocations allocations;
        allocations.failFromSize(unbackedSize);
        for (std::size_t size = 0; size < sample.size(); ++size) {
            ASSERT_TRUE(givesAValueOrARefusal(hox::ByteView(sample).first(size)));
        }
        std::mt19937 random(20240229);
        for (int i = 0; i < mutationsPerSample; ++i) ASSERT_TRUE(givesAValueOrARefusal(mutated(sample, random)));
        EXPECT_EQ(allocations.live(), 0) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(, HostileInput, testing::ValuesIn(decoders()), [](const auto& row) { return row.param.name; });

} // namespace
} // namespace zu::test
