#include "zu/vantor/qd/attributes/AttributeTree.h"

#include "zu/hox/NestingLimit.h"

#include <algorithm>

namespace zu::vantor::qd {
namespace {

constexpr char levelSeparator = '.';

/// The level that starts at `position`, which moves on to the next one, or to `npos` after the last.
std::string_view SplitAttributeName(const hox::String& name, std::uint32_t& position) {
    const std::uint32_t start = position;
    const std::uint32_t end = name.find(levelSeparator, start);
    position = end == hox::String::npos ? end : end + 1;
    return name.view().substr(start, end - start);
}

VarData plainValueIfAny(const hox::FlexData& data) {
    const VarData flex(data);
    try {
        return flex.flexDataToVarData(/*wideText=*/true);
    } catch (const hox::exception::UnableToConvert&) {
        return flex;
    }
}

/// The entry for `name`, with the dictionaries on the way to it.
VarData& makeEntry(VarData& tree, const hox::String& name) {
    if (std::ranges::count(name, levelSeparator) >= hox::maxNestingDepth) {
        raise(hox::exception::InvalidArgument2("attribute name has too many levels"));
    }
    VarData* entry = &tree;
    for (std::uint32_t position = 0; position != hox::String::npos;) {
        if (entry->kind() != VarData::Kind::Dictionary) *entry = VarData::makeDictionary();
        entry = &(*entry)[hox::WString(SplitAttributeName(name, position))];
    }
    return *entry;
}

} // namespace

VarData BuildAttributeTree(const TypedAttributes& attributes) {
    VarData tree = VarData::makeDictionary();
    for (const auto& [name, value] : attributes) makeEntry(tree, name) = plainValueIfAny(value);
    return tree;
}

void appendTopLevelAttributes(const VarData& tree, TypedAttributes& attributes) {
    for (const auto& [key, value] : tree) {
        attributes.push_back({hox::String(key.getWideString()), value.convertedTo(VarData::Kind::Flex).getFlexData()});
    }
}

} // namespace zu::vantor::qd
