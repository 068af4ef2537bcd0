/*
 * Turns a VarData into one line of text that tests can compare. spell calls itself for the keys
 * and values of a dictionary, and sortedKeys first puts the keys in the order of VarData::compare,
 * so that the text does not depend on the order of iteration.
 */
#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/hox/FlexData.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace zu::test {

inline std::vector<VarData> sortedKeys(const VarData& dictionary) {
    std::vector<VarData> keys;
    for (const auto& [key, value] : dictionary) keys.push_back(key);
    std::ranges::sort(keys, [](const VarData& a, const VarData& b) { return a.compare(b) < 0; });
    return keys;
}

/// Spells a value with its kinds: `{10:2 101:L"a" 110:"V" 207:5#8}`, where the number after '#' is a tag.
inline std::string spell(const VarData& value) {
    using Kind = VarData::Kind;
    std::ostringstream out;
    out.precision(15);
    switch (value.kind()) {
    case Kind::Boolean: out << std::boolalpha << value.toBool(); break;
    case Kind::Number:
        out << value.toDouble();
        // Double is the unmarked case: 2.0 gives just `2`.
        if (value.tag() != VarData::Tag::Double) out << '#' << static_cast<int>(value.tag());
        break;
    case Kind::AnsiString: out << '"' << *value.getAnsiText() << '"'; break;
    case Kind::WideString: out << "L\"" << hox::String(value.getWideString()).view() << '"'; break;
    case Kind::Flex: out << "flex " << std::hex << static_cast<int>(value.getFlexData().typeCode()); break;
    case Kind::Dictionary:
        out << '{';
        for (const VarData& key : sortedKeys(value)) {
            // The position is 1 after the brace alone, so the first entry gets no blank. Nested
            // values have a stream of their own and don't disturb this.
            out << (out.tellp() > 1 ? " " : "") << spell(key) << ':' << spell(value.getEntry(key));
        }
        out << '}';
        break;
    default: out << "kind " << static_cast<int>(value.kind());
    }
    return out.str();
}

} // namespace zu::test
