#include "zu/vantor/tagcfg/MergeAttributes.h"

namespace zu::vantor::tagcfg {
namespace {

bool isDictionary(const VarData& value) {
    return value.kind() == VarData::Kind::Dictionary;
}

} // namespace

void MergeAttributes(VarData& target, const VarData& source) {
    if (!isDictionary(target) || !isDictionary(source)) return;
    for (const auto& [key, value] : source) {
        VarData& entry = target[key];
        if (isDictionary(entry) && isDictionary(value)) {
            MergeAttributes(entry, value);
        } else {
            entry = value;
        }
    }
}

} // namespace zu::vantor::tagcfg
