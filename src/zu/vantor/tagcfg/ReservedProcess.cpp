#include "zu/vantor/tagcfg/ReservedProcess.h"

#include <algorithm>

namespace zu::vantor::qd {
namespace {

constexpr const wchar_t* reservedNames[]{L"System", L"__HIDDEN_ZU_FAKE_PROCESS__", L"QD", L"FP"};
constexpr std::wstring_view reservedPrefix = L"ZU_";
constexpr std::wstring_view exemptPrefix = L"ZU_TLMQ_";

bool startsWith(const hox::WString& name, std::wstring_view prefix) {
    return name.length() >= prefix.size() && hox::equalIgnoringCase(name.view().substr(0, prefix.size()), prefix);
}

} // namespace

bool IsReservedProcessName(const hox::WString& name) {
    if (startsWith(name, reservedPrefix)) return !startsWith(name, exemptPrefix);
    return std::ranges::any_of(reservedNames, [&](const wchar_t* reserved) { return name == reserved; });
}

} // namespace zu::vantor::qd
