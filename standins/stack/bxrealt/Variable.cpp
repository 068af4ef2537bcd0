#include "standins/stack/bxrealt/Variable.h"

#include "standins/stack/bxrealt/Item.h"
#include "zu/hox/osdep/SystemTime.h"

namespace zu::standins::engine {

void Variable::write(VarData value) {
    const bool changesQuality = current.quality & orlix::quality::noValue;
    current.value = std::move(value);
    current.quality &= ~orlix::quality::noValue;
    current.time = hox::osdep::GetCurrentTime();
    ++current.version;
    for (Item* item : items) {
        if (item->reads() || changesQuality) item->update(everything);
    }
}

void Variable::setQuality(std::uint64_t quality, std::int32_t code) {
    current.quality = quality;
    current.code = code;
    for (Item* item : items) item->update(qualityAndCode);
}

void Variable::touch() {
    current.time = hox::osdep::GetCurrentTime();
    for (Item* item : items) item->update(orlix::supplied::timestamp);
}

void Variable::announce(const Event& event) {
    for (Item* item : items) item->post(event);
}

} // namespace zu::standins::engine
