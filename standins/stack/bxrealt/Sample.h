#pragma once

#include "orlix/Quality.h"
#include "orlix/RealTime.h"
#include "orlix/bxstatic/VarData.h"
#include "zu/hox/AbsTime.h"

#include <cstdint>
#include <list>
#include <utility>

namespace zu::standins::engine {

/// A variable's state at one moment.
struct Sample {
    VarData value;
    std::uint64_t quality = orlix::quality::noValue;
    std::int32_t code = 0;
    hox::AbsTime time = hox::AbsTime::invalid;
    /// Counts the writes, so it is 0 while there is no value.
    std::uint64_t version = 0;
};

/// A read or write buffer, with the limits that each call is given.
class SampleQueue {
public:
    /// Drops the oldest samples, but never the new one, to keep the limits. The result says which limit did that.
    std::int32_t push(Sample sample, const orlix::OrlixItemOptions& limits) {
        const std::uint32_t size = sample.value.serializedSize(VarData::Form::Compact);
        samples_.emplace_back(std::move(sample), size);
        bytes_ += size;
        std::int32_t result = orlix::result::ok;
        while (samples_.size() > 1) {
            const bool tooMany = samples_.size() > effective(limits.valueLimit);
            if (!tooMany && bytes_ <= effective(limits.byteLimit)) break;
            result = tooMany ? orlix::result::valueLimitReached : orlix::result::byteLimitReached;
            pop();
        }
        return result;
    }

    Sample pop() {
        auto [sample, size] = std::move(samples_.front());
        samples_.pop_front();
        bytes_ -= size;
        return sample;
    }

    bool empty() const { return samples_.empty(); }

    orlix::BufferStatistics statistics(const orlix::OrlixItemOptions& limits) const {
        return {static_cast<std::uint32_t>(samples_.size()), effective(limits.valueLimit),
                static_cast<std::uint32_t>(bytes_), effective(limits.byteLimit)};
    }

private:
    static std::uint32_t effective(std::uint32_t limit) { return limit ? limit : orlix::OrlixItemOptions::unlimited; }

    std::list<std::pair<Sample, std::uint32_t>> samples_;
    std::uint64_t bytes_ = 0;
};

} // namespace zu::standins::engine
