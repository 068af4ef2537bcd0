#include "zu/vantor/qd/attributes/ReadAttributes.h"

#include "hostbind/HostFunctions.h"
#include "zu/hox/Base64.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/osdep/IntegerToString.h"
#include "zu/hox/qd/QDVariant.h"
#include "zu/vantor/qd/attributes/AlarmAttributes.h"
#include "zu/vantor/qd/attributes/FieldText.h"
#include "zu/vantor/qd/attributes/Pages.h"
#include "zu/vantor/qd/attributes/SourcePath.h"

#include <algorithm>

namespace zu::vantor::qd {
namespace {

using Id = AttributeId;
using Code = AttributeEnumValue;
using Kind = VarData::Kind;
using hox::OrlixURL;
using hox::exception::InvalidArgument2;
using hox::fd::TypeCode;

bool isBitField(const VarData& value) {
    return value.kind() == Kind::Number && value.tag() == VarData::Tag::BitField;
}

bool isFlex(const VarData& value, TypeCode type) {
    return value.kind() == Kind::Flex && value.getFlexData().typeCode() == type;
}

bool isScaledAsNumber(const VarData& prototype) {
    if (prototype.kind() == Kind::Number) return prototype.tag() < VarData::Tag::BitField;
    return isFlex(prototype, TypeCode::Int64) || isFlex(prototype, TypeCode::UInt64);
}

hox::String initialValueText(const VarData& value) {
    using hox::osdep::IntegerToString;
    if (isBitField(value)) return fieldText(value, FieldType::Mask);
    if (isFlex(value, TypeCode::Int64)) return hox::String(IntegerToString(value.getFlexData().toInt64()));
    if (isFlex(value, TypeCode::UInt64)) return hox::String(IntegerToString(value.getFlexData().toUInt64()));
    switch (value.kind()) {
    case Kind::Boolean: return fieldText(value, FieldType::Boolean);
    case Kind::Number: return fieldText(value, FieldType::Number);
    case Kind::AnsiString: return fieldText(value, FieldType::AnsiText);
    default: raise(InvalidArgument2("InitialValue"));
    }
}

bool hasAny(std::span<const Field> fields, const StoredAttributes& from) {
    return std::ranges::any_of(fields, [&](const Field& field) { return from.has(field.id); });
}

/// One function for each page. Their order is that of the fields and the titles in the result.
class Reader {
public:
    Reader(const OrlixURL& url, const StoredAttributes& set)
        : url_(url), set_(set), prototype_(set.get(Id::Prototype)) {}

    VariablePages read(const std::function<security::ACL()>& fetchAcl) && {
        identity();
        if (set_.has(Id::Security)) security(fetchAcl());
        initialValue();
        if (set_.has(Id::Logging)) logging(set_.nested(Id::Logging));
        network();
        alarming();
        scaling();
        updateDeadband();
        if (set_.has(Id::RealTime)) realTime(set_.nested(Id::RealTime));
        listIf(showIfPresent(pages::description::text, set_), pages::description::title);
        return std::move(result_);
    }

private:
    void put(std::string_view name, hox::String text) { result_.attributes.set(name, std::move(text)); }
    void put(const Field& field, const VarData& value) { put(field.name, fieldText(value, field.type)); }

    void show(const Field& field, const StoredAttributes& from) { put(field, from.shown(field.id)); }

    void show(std::span<const Field> fields, const StoredAttributes& from) {
        for (const Field& field : fields) show(field, from);
    }

    bool showIfPresent(const Field& field, const StoredAttributes& from) {
        const bool isPresent = from.has(field.id);
        if (isPresent) show(field, from);
        return isPresent;
    }

    /// Fields that are written together are shown together: one that is left out would be written as its default.
    void showIfAnyPresent(std::span<const Field> fields, const StoredAttributes& from) {
        if (hasAny(fields, from)) show(fields, from);
    }

    void list(const char* title) { result_.titles.emplace_back(title); }

    void listIf(bool isListed, const char* title) {
        if (isListed) list(title);
    }

    /// The switch, or for a set that is older than the switch, `otherwise`.
    bool isOn(Id id, bool otherwise) const { return set_.has(id) ? set_.is(id, true) : otherwise; }

    void identity() {
        if (!showIfPresent(pages::version, set_))
            put(pages::version, static_cast<double>(attributesVersion::nameKeyed));
        put(pages::variableName, hox::String(url_.back().name()));
        put(pages::variableType, pages::networkVariable);
    }

    void security(const security::ACL& acl) {
        hox::ByteBuffer bytes;
        hox::SerializeToBuffer(acl, bytes);
        put(pages::security::acl, hox::base64Encode(bytes.view()));
        list(pages::security::title);
    }

    void initialValue() {
        if (set_.has(Id::InitialValue)) put(pages::initialValue::value, initialValueText(set_.get(Id::InitialValue)));
        listIf(set_.is(Id::Initialize, Code::InitialValue), pages::initialValue::title);
    }

    void logging(const StoredAttributes& page) {
        using namespace pages::logging;
        show(switches, page);
        showIfAnyPresent(ofNumbers, page);
        if (page.has(Id::StringType)) {
            const Choice* const choice = findChoice(page, Id::StringType, formats);
            if (!choice) raise(InvalidArgument2("Logging.StringType"));
            put(format, choice->text);
        }
        listIf(page.is(Id::LoggingEnabled, true), title);
    }

    void network() {
        using namespace pages::network;
        const bool hasSizes = showIfPresent(bufferSize, set_) || bufferSizesFromLimits();
        showIfPresent(elementSize, set_);
        showIfPresent(pointsPerWaveform, set_);
        put(useBuffering, BoolText(isOn(Id::UseBuffering, hasSizes)));

        const Choice* const access = findChoice(set_, Id::AccessType, accessTypes);
        put(accessType, access ? access->text : readWrite.text);
        binding();
        show(singleWriter, set_);

        // Not every host knows these two, so they are shown only where writing the fields back would reset them.
        if (set_.is(onScan.id, false)) show(onScan, set_);
        if (set_.is(Id::ConnectionType, upFront.code)) put(connectionType, upFront.text);
        list(title);
    }

    /// Older writers kept only the limits that they had computed from the sizes, so the sizes are worked out from
    /// those. This writer stores each size that is given beside the limits: in a set that holds another size but not
    /// the buffer's, none was given for it, and none is worked out. Without sizes, it stores the limits of sizes of 1
    /// and the switch on: there a worked-out 1 is what leaving the field out gives, so it is left out. Unless the
    /// switch is stored and on, as it is not in an older writer's set, every size that the limits give is shown.
    bool bufferSizesFromLimits() {
        using namespace pages::network;
        const StoredAttributes limits = set_.inLayout(attributesVersion::current);
        const bool hasValues = limits.has(Id::BufferValueLimit);
        const bool hasBytes = limits.has(Id::BufferSizeLimit);
        if (set_.has(elementSize.id) || set_.has(pointsPerWaveform.id)) return hasValues || hasBytes;

        const auto values = static_cast<std::uint32_t>(limits.get(Id::BufferValueLimit).toInt64());
        const auto bytes = static_cast<std::uint32_t>(limits.get(Id::BufferSizeLimit).toInt64());
        const std::uint32_t valueSize = prototype_.serializedSize(VarData::Form::Compact);
        const bool leavesOutOnes = isOn(Id::UseBuffering, false);
        const auto putSize = [&](const Field& field, const VarData& size) {
            if (!leavesOutOnes || size.compare(1.0) != 0) put(field, size);
        };

        const bool isText = prototype_.kind() == Kind::AnsiString;
        const bool isScalar = prototype_.kind() == Kind::Number || prototype_.kind() == Kind::Boolean;
        if (hasValues && (isText || isScalar)) putSize(bufferSize, limits.get(Id::BufferValueLimit));
        if (hasBytes && isText && values != 0) putSize(elementSize, static_cast<double>(bytes / values - valueSize));
        if (hasBytes && isScalar && !hasValues) putSize(bufferSize, static_cast<double>(bytes / valueSize));
        return hasValues || hasBytes;
    }

    void binding() {
        using namespace pages::network;
        put(projectBinding, BoolText(set_.has(projectPath.id)));
        showIfPresent(projectPath, set_);

        const hox::WString source = set_.get(Id::QMBSource).toWideString();
        if (!source.empty()) {
            const OrlixURL parent(url_, &url_.back());
            put(url, hox::String(absoluteSourcePath(OrlixURL(source), parent).toString()));
        }
        put(useBinding, BoolText(set_.is(Id::SourceType, Code::QMB) && !source.empty()));
    }

    void alarming() {
        using namespace pages::alarming;
        listIf(set_.is(Id::AlarmsEnabled, true), title);
        showIfAnyPresent(events, set_);
        if (set_.has(Id::Alarms)) ReadAlarmAttributes(result_.attributes, set_);
    }

    void scaling() {
        using namespace pages::scaling;
        // The unit is kept beside the page, and is stored also when nothing on the page differs from its default.
        const bool hasUnit = !set_.get(unit.id).toWideString().empty();
        if (!set_.has(Id::Scaling)) {
            if (isScaledAsNumber(prototype_) && hasUnit) show(unit, set_);
            return;
        }

        const StoredAttributes page = set_.nested(Id::Scaling);
        listIf(page.is(Id::ScalingEnabled, true), title);
        if (prototype_.kind() == Kind::Boolean && page.has(invert.id)) {
            put(type, invertType);
            show(invert, page);
        } else if (isBitField(prototype_) && hasAny(ofBitFields, page)) {
            put(type, bitwiseType);
            show(ofBitFields, page);
        } else if (isScaledAsNumber(prototype_) &&
                   (page.has(Id::NumericScalingType) || hasAny(ofNumbers, page) || hasUnit)) {
            const bool isLinear = page.shown(Id::NumericScalingType).getDouble() == toVarData(linear.code).getDouble();
            put(type, isLinear ? linear.text : squareRoot.text);
            show(ofNumbers, page);
            show(unit, set_);
        }
    }

    void updateDeadband() {
        using namespace pages::updateDeadband;
        const bool hasSource = showIfPresent(source, set_);
        const bool hasUser = showIfPresent(user, set_);
        listIf(isOn(Id::UpdateDeadbandEnabled, hasSource || hasUser), title);
    }

    void realTime(const StoredAttributes& page) {
        for (const Field& field : pages::realTime::fields) showIfPresent(field, page);
        list(pages::realTime::title);
    }

    const OrlixURL& url_;
    const StoredAttributes& set_;
    const VarData prototype_;
    VariablePages result_;
};

} // namespace

VariablePages ReadAttributes(const OrlixURL& url, const StoredAttributes& set,
                             const std::function<security::ACL()>& fetchAcl) {
    return Reader(url, set).read(fetchAcl);
}

void copyDataType(const VarData& prototype, QdVariant* dataType) {
    hox::FlexData flex = prototype.convertedTo(Kind::Flex).getFlexData();
    // The host has no null value: its counterpart is a variant with nothing in it.
    if (flex.typeCode() == TypeCode::Null) flex.makeNested({});

    QdVariant* made = nullptr;
    hox::qd::flexToVariant(flex, &made);
    const hox::qd::OwnedVariant outer(made);
    QdVariant* inner = nullptr;
    hostbind::QdVariantGetDataPtrAsQdVariant(outer.get(), &inner);
    hostbind::QdVariantCopy(inner, dataType);
    if (isBitField(prototype)) hostbind::QdVariantPStrSetUI32Attr(dataType, hox::qd::bitFieldAttribute, 0);
}

} // namespace zu::vantor::qd
