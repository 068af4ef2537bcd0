#include "zu/vantor/qd/attributes/ConvertAttributes.h"

#include "zu/hox/Base64.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/osdep/StringToNumber.h"
#include "zu/hox/qd/LStr.h"
#include "zu/vantor/Attributes.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/Prototype.h"
#include "zu/vantor/qd/attributes/AlarmAttributes.h"
#include "zu/vantor/qd/attributes/FieldReader.h"
#include "zu/vantor/qd/attributes/Pages.h"
#include "zu/vantor/qd/attributes/SourcePath.h"

#include <algorithm>

namespace zu::vantor::qd {
namespace {

using Id = AttributeId;
using Code = AttributeEnumValue;
using Kind = VarData::Kind;
using hox::OrlixURL;

/// Runs `step`. If that fails, the source of `error` becomes `describe(exception)`, provided there is room for it.
void explainingFailure(ErrorCluster* error, auto step, auto describe) {
    try {
        step();
    } catch (const std::exception& failure) {
        if (error) ignoreFailure([&] { hox::qd::setLStrHandle(describe(failure).c_str(), &error->source); });
        throw;
    }
}

/// Nothing for a data type that cannot have an initial value.
std::optional<VarData> parseInitialValue(const hox::String& text, const VarData& prototype) {
    using namespace hox::osdep;
    switch (prototype.kind()) {
    case Kind::Number:
        if (prototype.tag() > VarData::Tag::BitField) return std::nullopt;
        return VarData(StringToFloat(text), prototype.tag());
    case Kind::Flex:
        switch (prototype.getFlexData().typeCode()) {
        case hox::fd::TypeCode::Int64: return VarData(hox::FlexData(StringToInteger<std::int64_t>(text)));
        case hox::fd::TypeCode::UInt64: return VarData(hox::FlexData(StringToInteger<std::uint64_t>(text)));
        default: return std::nullopt;
        }
    case Kind::Boolean: return VarData(StringToBoolean(text));
    case Kind::AnsiString: return VarData(text);
    default: return std::nullopt;
    }
}

/// One function for each page. The fields of most pages count even when the page is not listed: the host switches a
/// feature off by leaving out its page, and the settings stay.
class Converter {
public:
    Converter(const OrlixURL& parent, const AttributeList& attributes, QdVariant* dataType,
              OrlixURL::ResolutionCache& cache)
        : parent_(parent), fields_(attributes), dataType_(dataType), prototype_(prototypeOf(dataType)), cache_(cache) {
        put(Id::Version, static_cast<double>(attributesVersion::current));
        put(Id::Prototype, prototype_);
    }

    VariableConfig takeResult() { return std::move(result_); }

    void initialValue(bool isListed) {
        put(Id::Initialize, isListed ? Code::InitialValue : Code::State);
        const hox::String* const text = fields_.find(pages::initialValue::value);
        if (const auto value = text ? parseInitialValue(*text, prototype_) : std::nullopt)
            put(Id::InitialValue, *value);
    }

    void logging(bool isListed) {
        using namespace pages::logging;
        VarData page = VarData::makeDictionary();
        bool isAnyGiven = fields_.store(switches, page);
        if (prototype_.kind() == Kind::Number) isAnyGiven |= fields_.store(ofNumbers, page);
        if (const auto code = prototype_.kind() == Kind::AnsiString ? fields_.choice(format, formats) : std::nullopt) {
            SetAttribute(page, Id::StringType, *code);
            isAnyGiven = true;
        }
        if (!isListed && !isAnyGiven) return;
        SetAttribute(page, Id::LoggingEnabled, isListed);
        put(Id::Logging, page);
    }

    void security(bool isListed) {
        if (!isListed) return;
        put(Id::Security, VarData::makeDictionary());
        if (const hox::String* const text = fields_.find(pages::security::acl)) {
            const hox::String bytes = hox::base64Decode(*text);
            hox::ByteReader in(hox::asBytes(bytes.view()));
            result_.acl = security::ACL(in);
        }
    }

    void network(bool) {
        using namespace pages::network;
        store(onScan);
        buffering();
        binding();
        if (const auto code = fields_.choice(accessType, accessTypes)) put(Id::AccessType, *code);
        if (const hox::String* const text = fields_.find(connectionType); text && *text == upFront.text) {
            put(Id::ConnectionType, upFront.code);
        }
        store(singleWriter);
    }

    void alarming(bool isListed) {
        if (isListed) put(Id::AlarmsEnabled, true);
        if (const VarData alarms = ConvertAlarmAttributes(fields_); alarms.size() != 0) put(Id::Alarms, alarms);
        if (store(pages::alarming::eventOnDataChange)) store(pages::alarming::eventOnUserInputOnly);
    }

    void scaling(bool isListed) {
        using namespace pages::scaling;
        VarData page = VarData::makeDictionary();
        const hox::String* const text = fields_.find(type);
        if (text && *text != bitwiseType && *text != invertType && *text != customType) {
            SetAttribute(page, Id::NumericScalingType, *fields_.choice(type, numericTypes));
        }
        fields_.store(ofNumbers, page);
        fields_.store(ofBitFields, page);
        fields_.store(invert, page);
        store(unit);
        if (!isListed && page.size() == 0) return;
        SetAttribute(page, Id::ScalingEnabled, isListed);
        put(Id::Scaling, page);
    }

    void realTime(bool isListed) {
        if (!isListed) return;
        VarData page = VarData::makeDictionary();
        fields_.store(pages::realTime::fields, page);
        put(Id::RealTime, page);
    }

    void description(bool isListed) {
        if (isListed) store(pages::description::text);
    }

    void updateDeadband(bool isListed) {
        const auto source = valueIfParsable(pages::updateDeadband::source);
        const auto user = valueIfParsable(pages::updateDeadband::user);
        if (!isListed && !source && !user) return;
        put(Id::UpdateDeadbandEnabled, isListed);
        put(Id::HardwareUpdateDeadband, source.value_or(0.0));
        put(Id::ClientUpdateDeadband, user.value_or(0.0));
    }

private:
    void put(Id id, const auto& value) { SetAttribute(result_.set, id, value); }
    bool store(const Field& field) { return fields_.store(field, result_.set); }

    std::optional<VarData> valueIfParsable(const Field& field) const {
        try {
            return fields_.value(field);
        } catch (const hox::exception::UnableToConvert&) {
            return std::nullopt;
        }
    }

    std::optional<std::uint32_t> storeCount(const Field& field) {
        const std::optional<VarData> count = fields_.value(field);
        if (!count) return std::nullopt;
        put(field.id, *count);
        return count->clampToUInt32();
    }

    void buffering() {
        using namespace pages::network;
        const bool isUsed = fields_.isTrue(useBuffering);
        const auto values = storeCount(bufferSize);
        const auto elements = storeCount(elementSize);
        const auto points = storeCount(pointsPerWaveform);
        if (!isUsed && !values && !elements && !points) return;

        const BufferingSizes sizes = bufferingSizesOf(dataType_, values.value_or(1), elements.value_or(1),
                                                      static_cast<std::int32_t>(points.value_or(1)));
        put(Id::UseBuffering, isUsed);
        put(Id::BufferValueLimit, static_cast<double>(sizes.valueCount));
        put(Id::BufferSizeLimit, static_cast<double>(sizes.byteSize));
    }

    void binding() {
        using namespace pages::network;
        if (fields_.isTrue(useBinding)) put(Id::SourceType, Code::QMB);
        if (fields_.isTrue(projectBinding)) store(projectPath);
        if (const hox::String* const text = fields_.find(url)) {
            put(Id::QMBSource, storedSourcePath(OrlixURL(hox::WString(*text)), parent_, cache_).toString());
        }
    }

    const OrlixURL& parent_;
    const FieldReader fields_;
    QdVariant* const dataType_;
    const VarData prototype_;
    OrlixURL::ResolutionCache& cache_;
    VariableConfig result_;
};

struct Page {
    const char* title;
    void (Converter::*convert)(bool isListed);
    /// What a variable without the page lacks; null for a page that it can do without.
    const char* requiredFeature = nullptr;
};

constexpr Page allPages[] = {
    {pages::initialValue::title, &Converter::initialValue},
    {pages::logging::title, &Converter::logging},
    {pages::security::title, &Converter::security},
    {pages::network::title, &Converter::network, "Network Feature Pack"},
    {pages::alarming::title, &Converter::alarming},
    {pages::scaling::title, &Converter::scaling},
    {pages::realTime::title, &Converter::realTime},
    {pages::description::title, &Converter::description},
    {pages::updateDeadband::title, &Converter::updateDeadband},
};

} // namespace

void requireVariableParent(const OrlixURL& parent) {
    if (parent.kind() != OrlixURL::Kind::Network || parent.size() < machineAndProcess) {
        raise(hox::exception::InvalidArgument());
    }
}

VariableConfig ConvertAttributes(const OrlixURL& parent, const AttributeList& attributes,
                                 const hox::Vector<hox::String>& pageTitles, QdVariant* dataType, ErrorCluster* error,
                                 OrlixURL::ResolutionCache& cache) {
    explainingFailure(
        error, [&] { requireVariableParent(parent); }, [](const std::exception&) { return hox::String("url"); });

    Converter converter(parent, attributes, dataType, cache);
    for (const Page& page : allPages) {
        const bool isListed = std::ranges::any_of(pageTitles, [&](const auto& title) { return title == page.title; });
        const bool isLacking = page.requiredFeature && !isListed;
        explainingFailure(
            error,
            [&] {
                if (isLacking) raise(hox::exception::NotFound2(page.requiredFeature));
                (converter.*page.convert)(isListed);
            },
            [&](const std::exception& failure) {
                return isLacking ? hox::String(page.requiredFeature) : hox::String(page.title) + ": " + failure.what();
            });
    }
    return converter.takeResult();
}

} // namespace zu::vantor::qd
