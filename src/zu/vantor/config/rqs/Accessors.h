#pragma once

#include "orlix/bxstatic/VarData.h"
#include "security/ACL.h"
#include "security/ILibraryA.h"
#include "zu/hox/Vector.h"
#include "zu/vantor/config/rqs/Object.h"
#include "zu/vantor/config/rqs/Schema.h"
#include "zu/vantor/config/rqs/StringTriple.h"

#include <optional>
#include <source_location>
#include <span>
#include <vector>

namespace zu::vantor::config::rqs {

// One property of a stored object, by its type. A failure of the store is an `RQSException`, and on every path all
// that the store handed out is given back.

using Location = std::source_location;

// The plain types. They serve many properties, so a failure is located at the caller.

bool getBoolean(IrqsObject& object, PropertyId property, Location at = Location::current());
void setBoolean(IrqsObject& object, PropertyId property, bool value, Location at = Location::current());
std::uint32_t getU32(IrqsObject& object, PropertyId property, Location at = Location::current());
void setU32(IrqsObject& object, PropertyId property, std::uint32_t value, Location at = Location::current());
double getF64(IrqsObject& object, PropertyId property, Location at = Location::current());
void setF64(IrqsObject& object, PropertyId property, double value, Location at = Location::current());
hox::WString getString(IrqsObject& object, PropertyId property, Location at = Location::current());
void setString(IrqsObject& object, PropertyId property, const hox::WString& text, Location at = Location::current());

StringTriple getStrings(IrqsObject& object, const PropertyTriple& properties, Location at = Location::current());
void setStrings(IrqsObject& object, const PropertyTriple& properties, const StringTriple& strings,
                Location at = Location::current());

hox::Vector<hox::WString> getStringArray(IrqsObject& object, PropertyId property);

// References.

/// A null reference is nothing to `findReference`, and `NotFound` to `getReference`.
std::optional<Object> findReference(IrqsObject& object, PropertyId property);
Object getReference(IrqsObject& object, PropertyId property);
/// `target` may be null.
void setReference(IrqsObject& object, PropertyId property, IrqsObject* target, Location at = Location::current());

/// The objects of a list that are of one class; all of them where the store has no `IrqsFastObject` to filter with.
std::vector<Object> getReferences(IrqsObject& object, const hox::Guid& classId, PropertyId property);
void setReferences(IrqsObject& object, PropertyId property, std::span<IrqsObject* const> targets);

template <std::derived_from<Object> T>
hox::Vector<T> getReferenceArray(IrqsObject& object, const hox::Guid& classId, PropertyId property) {
    auto targets = getReferences(object, classId, property);
    hox::Vector<T> typed;
    typed.reserve(static_cast<std::uint32_t>(targets.size()));
    for (Object& target : targets) typed.emplace_back(std::move(target));
    return typed;
}

/// Replaces the whole list in one call.
template <std::derived_from<Object> T>
void setReferenceArray(IrqsObject& object, PropertyId property, std::span<const T> targets) {
    std::vector<IrqsObject*> pointers(targets.size());
    std::ranges::transform(targets, pointers.begin(), &Object::getObject);
    setReferences(object, property, pointers);
}

// Blobs. An empty one is the null value, the default list or the client's default credentials; one that the store
// fails to deliver is never taken for empty. The errors of the decoders pass through.

VarData getVarData(IrqsObject& object, PropertyId property);
/// Raises `InvalidArgument2`, and writes nothing, for a value that could not be read back.
void setVarData(IrqsObject& object, PropertyId property, const VarData& value);

security::ACL getACL(IrqsObject& object, PropertyId property);
void setACL(IrqsObject& object, PropertyId property, const security::ACL& acl);

/// Never null. What `client` throws is replaced by an exception that survives its unloading.
hox::RefPtr<security::ICredentials> getCredentials(IrqsObject& object, PropertyId property,
                                                   security::domain::client::thinauth::ILibraryA& client);
void setCredentials(IrqsObject& object, PropertyId property, const security::ICredentials& credentials);

} // namespace zu::vantor::config::rqs
