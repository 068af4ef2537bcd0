#pragma once

#include "zu/hox/StringBase.h"
#include "zu/vantor/config/rqs/Object.h"

namespace zu::vantor::config::rqs {

/// The registration of a class of monads, as its installer wrote it.
class MonadClass : public Object {
public:
    explicit MonadClass(Object object) noexcept : Object(std::move(object)) {}
    static MonadClass create(Configuration& configuration);

    hox::WString getName() const;
    bool is64Bit() const;

    /// The stored path for a 64-bit class; for any other, the file of that name in this machine's monad directory.
    hox::WString getLibraryPath() const;
};

} // namespace zu::vantor::config::rqs
