#include "standins/stack/bxrealt/Item.h"

namespace zu::standins::engine {
namespace {

using Options = orlix::OrlixItemOptions;

void copyFields(std::uint32_t mask, const Options& from, Options& to) {
    if (mask & Options::flagsValid) to.flags = from.flags;
    if (mask & Options::valueLimitValid) to.valueLimit = from.valueLimit;
    if (mask & Options::byteLimitValid) to.byteLimit = from.byteLimit;
    if (mask & Options::optionByteValid) to.optionByte = from.optionByte;
}

} // namespace

Item::Item(orlix::IQueryable& session, EventThread& events, Variable& variable, void* context, const Options& options)
    : session_(&session), events_(events), variable_(variable), address_(std::make_shared<Address>(context)) {
    copyFields(options.validMask, options, options_);
    ++engine_.liveItems;
}

Item::~Item() {
    {
        const std::lock_guard guard(variable_.lock);
        if (place_) variable_.items.erase(*place_);
        send();
    }
    events_.close(*address_);
    --engine_.liveItems;
}

void Item::join() {
    const std::lock_guard guard(variable_.lock);
    place_ = variable_.items.insert(variable_.items.end(), this);
    post(variable_.access);
    post(variable_.status);
    update(everything);
}

std::int32_t Item::serve(Call call, auto work) {
    return engine_.serve(call, [&]() -> std::int32_t {
        const std::lock_guard guard(variable_.lock);
        return work();
    });
}

std::int32_t Item::QueryInterface(const hox::Guid& interfaceId, void** result) noexcept {
    *result = nullptr;
    return engine_.serve(Call::QueryItem,
                         [&] { return answer(interfaceId == id || interfaceId == orlix::unknownId, result); });
}

std::int32_t Item::setOptions(const Options& options) {
    return serve(Call::SetOptions, [&] {
        copyFields(options.validMask, options, options_);
        return orlix::result::ok;
    });
}

std::int32_t Item::getOptions(Options& options) {
    return serve(Call::GetOptions, [&] {
        copyFields(options.validMask, options_, options);
        return orlix::result::ok;
    });
}

std::int32_t Item::getBufferStatistics(orlix::BufferSide side, orlix::BufferStatistics& statistics) {
    return serve(Call::Statistics, [&] {
        statistics = (side == orlix::BufferSide::Write ? unsent_ : unread_).statistics(options_);
        return orlix::result::ok;
    });
}

std::int32_t Item::getLatest(std::uint32_t& supplied, VarData& value, std::uint64_t& quality, std::int32_t& code,
                             hox::AbsTime& timestamp) {
    return serve(Call::Latest, [&] {
        supplied = copyOut(variable_.current, value, quality, code, timestamp);
        return orlix::result::ok;
    });
}

std::int32_t Item::write(const VarData& value, std::uint64_t& quality, std::int32_t& code) {
    return serve(Call::Write, [&] { return accept(value, quality, code); });
}

std::int32_t Item::writeFlattened(std::uint32_t, const orlix::FlattenedData& data, std::uint64_t& quality,
                                  std::int32_t& code) {
    return serve(Call::Write, [&] {
        hox::ByteReader in({data.bytes, data.size});
        return accept(VarData::readFlexData(in), quality, code);
    });
}

std::int32_t Item::accept(VarData value, std::uint64_t& quality, std::int32_t& code) {
    if (!(options_.flags & Options::write)) return E_ACCESSDENIED;
    std::int32_t result = orlix::result::ok;
    if (engine_.sendingPaused || hasUnsentWrites()) {
        result = unsent_.push({.value = std::move(value)}, options_);
    } else {
        variable_.write(std::move(value));
    }
    quality = variable_.current.quality;
    code = variable_.current.code;
    return result;
}

void Item::send() {
    while (hasUnsentWrites()) variable_.write(unsent_.pop().value);
}

std::int32_t Item::read(std::uint32_t& supplied, VarData& value, std::uint64_t& quality, std::int32_t& code,
                        hox::AbsTime& timestamp, std::uint8_t& readFlag) {
    return serve(Call::Read, [&]() -> std::int32_t {
        if (!reads()) return E_ACCESSDENIED;
        const bool ranDry = unread_.empty();
        const Sample sample = ranDry ? variable_.current : unread_.pop();
        supplied = copyOut(sample, value, quality, code, timestamp);
        if (std::exchange(overflowed_, false)) quality |= orlix::quality::readOverflow;
        readFlag = std::exchange(versionRead_, sample.version) != sample.version;
        return ranDry && options_.buffersReads() ? orlix::result::readBufferEmpty : orlix::result::ok;
    });
}

void Item::update(std::uint32_t changed) {
    const Sample& sample = variable_.current;
    const std::uint32_t supplied = changed & partsOf(sample);
    if (supplied == 0) return;
    if (reads() && options_.buffersReads() && sample.version != 0) {
        overflowed_ |= unread_.push(sample, options_) != orlix::result::ok;
    }
    post(UpdateEvent{supplied, sample});
}

std::uint32_t Item::partsOf(const Sample& sample) const {
    if (!reads() || sample.version == 0) return qualityAndCode;
    return options_.flags & Options::timestamps ? everything : everything & ~orlix::supplied::timestamp;
}

std::uint32_t Item::copyOut(const Sample& sample, VarData& value, std::uint64_t& quality, std::int32_t& code,
                            hox::AbsTime& timestamp) const {
    const std::uint32_t supplied = partsOf(sample);
    if (supplied & orlix::supplied::value) value = sample.value;
    if (supplied & orlix::supplied::timestamp) timestamp = sample.time;
    quality = sample.quality;
    code = sample.code;
    return supplied;
}

} // namespace zu::standins::engine
