#pragma once

#include "standins/store/Session.h"

#include <memory>

namespace zu::standins::store {

/// Both return one reference for the caller.
rqs::IrqsStorage* newStorage(std::shared_ptr<Session> session);
rqs::IrqsObject* newObject(std::shared_ptr<Session> session, Serial serial);

/// An object's identifier is its serial and zeros.
constexpr hox::Guid idOf(Serial serial) {
    return {serial, 0, 0, {}};
}

} // namespace zu::standins::store
