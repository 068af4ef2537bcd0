#pragma once

#include "standins/stack/bxrealt/Engine.h"

#include <optional>

namespace zu::standins::engine {

inline constexpr std::uint32_t qualityAndCode = orlix::supplied::quality | orlix::supplied::code;
inline constexpr std::uint32_t everything = qualityAndCode | orlix::supplied::value | orlix::supplied::timestamp;

/// One connection to a variable.
class Item final : public Counted<orlix::IOrlixItem> {
public:
    /// `session` owns `events`, and is kept alive.
    Item(orlix::IQueryable& session, EventThread& events, Variable& variable, void* context,
         const orlix::OrlixItemOptions& options);

    /// Joins the variable and posts the first events.
    void join();

    std::int32_t QueryInterface(const hox::Guid& interfaceId, void** result) noexcept override;
    std::int32_t setOptions(const orlix::OrlixItemOptions& options) override;
    std::int32_t getOptions(orlix::OrlixItemOptions& options) override;
    std::int32_t getBufferStatistics(orlix::BufferSide side, orlix::BufferStatistics& statistics) override;
    std::int32_t getLatest(std::uint32_t& supplied, VarData& value, std::uint64_t& quality, std::int32_t& code,
                           hox::AbsTime& timestamp) override;
    std::int32_t write(const VarData& value, std::uint64_t& quality, std::int32_t& code) override;
    std::int32_t writeFlattened(std::uint32_t zero, const orlix::FlattenedData& data, std::uint64_t& quality,
                                std::int32_t& code) override;
    std::int32_t read(std::uint32_t& supplied, VarData& value, std::uint64_t& quality, std::int32_t& code,
                      hox::AbsTime& timestamp, std::uint8_t& readFlag) override;

    // These need the variable's lock.

    bool reads() const { return options_.flags & orlix::OrlixItemOptions::read; }
    bool hasUnsentWrites() const { return !unsent_.empty(); }
    /// Takes note of the parts of the variable that have changed, as far as this connection asked for them.
    void update(std::uint32_t changed);
    void post(Event event) { events_.post(address_, std::move(event)); }
    void send();

private:
    ~Item() override;

    std::int32_t serve(Call call, auto work);
    std::int32_t accept(VarData value, std::uint64_t& quality, std::int32_t& code);
    std::uint32_t partsOf(const Sample& sample) const;
    std::uint32_t copyOut(const Sample& sample, VarData& value, std::uint64_t& quality, std::int32_t& code,
                          hox::AbsTime& timestamp) const;

    Engine& engine_ = Engine::instance();
    hox::RefPtr<orlix::IQueryable> session_;
    EventThread& events_;
    Variable& variable_;
    std::shared_ptr<Address> address_;
    std::optional<std::list<Item*>::iterator> place_;
    orlix::OrlixItemOptions options_{.flags = orlix::OrlixItemOptions::read};
    SampleQueue unread_;
    SampleQueue unsent_;
    bool overflowed_ = false;
    std::uint64_t versionRead_ = 0;
};

} // namespace zu::standins::engine
