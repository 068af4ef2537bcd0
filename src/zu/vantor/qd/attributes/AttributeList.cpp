#include "zu/vantor/qd/attributes/AttributeList.h"

#include "zu/hox/qd/HostArray.h"
#include "zu/hox/qd/LStr.h"

#include <algorithm>

namespace zu::vantor::qd {
namespace {

auto* firstNamed(auto& list, std::string_view name) {
    return std::ranges::find_if(list,
                                [&](const Attribute& each) { return hox::equalIgnoringCase(each.name.view(), name); });
}

} // namespace

AttributeList::AttributeList(AttributePairArrayHandle pairs) {
    const auto elements = hox::qd::elementsOf(pairs);
    reserve(hox::NumericCast<std::uint32_t>(elements.size()));
    for (const auto& [name, value] : elements) push_back({hox::qd::lstrToString(name), hox::qd::lstrToString(value)});
}

const hox::String& AttributeList::find(std::string_view name) const {
    const Attribute* const found = firstNamed(*this, name);
    if (found == end()) raise(hox::exception::NotFound2(hox::String(name)));
    return found->value;
}

void AttributeList::set(std::string_view name, hox::String value) {
    if (Attribute* const found = firstNamed(*this, name); found != end()) {
        found->value = std::move(value);
    } else {
        push_back({hox::String(name), std::move(value)});
    }
}

void AttributeList::copyTo(AttributePairArrayHandle* pairs) const {
    hox::qd::resizeAttributePairArray(hox::NumericCast<std::int32_t>(size()), pairs);
    const auto elements = hox::qd::elementsOf(*pairs);
    for (std::uint32_t index = 0; index < size(); ++index) {
        hox::qd::copyToLStrHandle(at(index).name, &elements[index].name);
        hox::qd::copyToLStrHandle(at(index).value, &elements[index].value);
    }
}

} // namespace zu::vantor::qd
