#include "zu/vantor/config/rqs/Configuration.h"

#include "zu/vantor/config/rqs/RQSException.h"
#include "zu/vantor/config/rqs/Schema.h"

namespace zu::vantor::config::rqs {
namespace {

constexpr std::uint32_t queryFlags = 1;
constexpr std::uint32_t queryOptions = 0;
constexpr std::uint32_t commitFlags = 0;

} // namespace

Object Configuration::getVantor() const {
    IrqsStorage& store = storage();
    hox::RefPtr<IComObject> query;
    check(store, store.createObjectQuery(classId::vantor, queryFlags, queryOptions, query.receive()),
          "IrqsStorage::CreateObjectQuery");
    hox::RefPtr<IrqsEnumID> ids;
    check(store, store.enumObjects(query.get(), ids.receive()), "IrqsStorage::EnumObjects");

    hox::Guid id;
    std::uint32_t fetched = 0;
    check(*ids, ids->next(1, &id, &fetched), "IrqsEnumID::Next");
    if (fetched != 1) raise(RQSVantorObjNotFound());

    hox::RefPtr<IrqsObject> root;
    check(store, store.getObject(id, root.receive()), "IrqsStorage::GetObject");
    return Object(root.get());
}

void Configuration::commit() {
    hox::RefPtr<IComObject> outcome;
    check(storage(), storage().commit(commitFlags, outcome.receive()), "IrqsStorage::Commit");
}

} // namespace zu::vantor::config::rqs
