#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/vantor/config/rqs/Connection.h"
#include "zu/vantor/config/rqs/Node.h"

namespace zu::vantor::config::rqs {

/// A configured item: a variable or an I/O server.
class Monad : public Node {
public:
    explicit Monad(Object object) noexcept : Node(std::move(object)) {}
    static Monad create(Configuration& configuration);

    hox::WString getClassName() const;
    void setClassName(const hox::WString& className);

    /// The null value where none are stored.
    VarData getAttributes() const;
    void setAttributes(const VarData& attributes);

    hox::Vector<Connection> getConnections() const;
    void setConnections(std::span<const Connection> connections);

private:
    friend Object;

    /// Deletes the connections and then the node.
    void deleteAsMonad(Lineage& lineage, std::size_t depth);
};

} // namespace zu::vantor::config::rqs
