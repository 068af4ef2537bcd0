#pragma once

#include "orlix/bxstatic/VarData.h"
#include "zu/vantor/config/rqs/Node.h"
#include "zu/vantor/config/rqs/StringTriple.h"

namespace zu::vantor::config::rqs {

/// The top of one tree of nodes.
class Process : public Node {
public:
    explicit Process(Object object) noexcept : Node(std::move(object)) {}
    static Process create(Configuration& configuration);

    bool getRunning() const;
    void setRunning(bool running);
    bool getFlagA() const;
    void setFlagA(bool flag);
    bool getFlagB() const;
    void setFlagB(bool flag);

    StringTriple getDatabaseA() const;
    void setDatabaseA(const StringTriple& database);
    StringTriple getDatabaseB() const;
    void setDatabaseB(const StringTriple& database);
    void setDatabaseKind(const hox::WString& kind);

    double getTime() const;
    void setTime(double time);
    std::uint32_t getNumber() const;
    void setNumber(std::uint32_t number);
    void setAttributes(const VarData& attributes);
};

} // namespace zu::vantor::config::rqs
