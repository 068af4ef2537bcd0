#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/vantor/config/rqs/Object.h"

namespace zu::vantor::config::rqs {

/// A project's settings for the class of monads that it is named after.
class ClassConfiguration : public Object {
public:
    explicit ClassConfiguration(Object object) noexcept : Object(std::move(object)) {}
    static ClassConfiguration create(Configuration& configuration);

    hox::WString getName() const;
    void setName(const hox::WString& className);
    void setConfiguration(const VarData& configuration);
};

} // namespace zu::vantor::config::rqs
