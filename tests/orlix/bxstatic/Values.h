#pragma once

#include "orlix/bxstatic/VarData.h"
#include "standins/stack/varuved/Control.h"
#include "tests/support/Bytes.h"
#include "zu/hox/AbsTime.h"
#include "zu/hox/FlexData.h"

#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace zu::test {

inline VarData vectorOf(std::initializer_list<VarData> elements) {
    VarData vector = VarData::makeEmpty(VarData::Kind::Vector);
    for (const VarData& element : elements) vector.setElement(vector.size(), element);
    return vector;
}

inline VarData dictionaryOf(std::initializer_list<std::pair<VarData, VarData>> entries) {
    VarData dictionary = VarData::makeDictionary();
    for (const auto& [key, value] : entries) dictionary.setEntry(key, value);
    return dictionary;
}

/// The value with this body in the full form, as for `fromHex`.
inline VarData valueOf(std::string_view body) {
    return VarData::deserialize(fromHex(body), VarData::Form::Full);
}

/// Spells the body of a value. Unlike `compare`, that tells tags, NaN and the order of entries apart.
inline std::string bodyOf(const VarData& value, VarData::Form form = VarData::Form::Full) {
    hox::ByteBuffer buffer;
    return value.serializeTo(buffer, form) ? toHex(buffer.view()) : "(not written)";
}

/// Fails a test that leaves a payload behind.
class ValueTest : public testing::Test {
protected:
    void TearDown() override {
        EXPECT_EQ(payloads.live, 0);
        payloads.refuseInterfaces = false;
    }

    standins::varuved::Control& payloads = standins::varuved::control();
};

} // namespace zu::test
