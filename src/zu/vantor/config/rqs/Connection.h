#pragma once

#include "zu/hox/OrlixURL.h"
#include "zu/vantor/config/rqs/Object.h"

namespace zu::vantor::config::rqs {

class Monad;

/// Feeds a member of a monad from another node.
class Connection : public Object {
public:
    explicit Connection(Object object) noexcept : Object(std::move(object)) {}
    static Connection create(Configuration& configuration);

    void setMonad(const Monad& monad);

    /// The sink, relative to the monad. Paths are stored as text; one that does not parse raises `SyntaxError`.
    hox::OrlixURL getMemberPath() const;
    void setMemberPath(const hox::OrlixURL& path);
    hox::OrlixURL getSource() const;
    void setSource(const hox::OrlixURL& source);
};

} // namespace zu::vantor::config::rqs
