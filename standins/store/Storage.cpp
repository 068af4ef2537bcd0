/*
 * Implements the store's root interface and the selections of identifiers that it returns. Calls
 * run under the session's mutex, look at or change its database, and hand out new COM objects that
 * share the session. Queries take their serials at once, so a selection does not follow later
 * changes.
 */
#include "standins/store/Storage.h"

#include "standins/store/ComObject.h"

namespace zu::standins::store {
namespace {

using rqs::HResult;

/// Serves as the query and as the enumerator of its result.
class Selection : public ComObject<rqs::IrqsEnumID> {
public:
    Selection(std::shared_ptr<Session> session, std::vector<Serial> serials)
        : ComObject(std::move(session)), serials_(std::move(serials)) {}

    HResult next(std::uint32_t capacity, hox::Guid* ids, std::uint32_t* fetched) noexcept override {
        // The position lasts from call to call. Five serials fetched two at a time come as 2, 2, 1
        // and then 0; the end shows in the count, not in the result.
        return serve(Call::Next, [&] {
            *fetched = 0;
            while (*fetched < capacity && position_ < serials_.size()) ids[(*fetched)++] = idOf(serials_[position_++]);
        });
    }

private:
    std::vector<Serial> serials_;
    std::size_t position_ = 0;
};

class Storage : public ComObject<rqs::IrqsStorage, rqs::IrqsSynchronizedConfiguration> {
public:
    using ComObject::ComObject;

    HResult createObjectQuery(const hox::Guid& classId, std::uint32_t, std::uint32_t,
                              rqs::IComObject** query) noexcept override {
        return serve(Call::CreateObjectQuery, [&] { *query = select(session_->read().findAll(classId)); });
    }

    HResult enumObjects(rqs::IComObject* query, rqs::IrqsEnumID** ids) noexcept override {
        // The query hands itself out with one more reference, so enumerating it a second time goes
        // on where the first left off.
        return serve(Call::EnumObjects,
                     [&] { query->queryInterface(rqs::IrqsEnumID::iid, reinterpret_cast<void**>(ids)); });
    }

    HResult getObject(const hox::Guid& id, rqs::IrqsObject** object) noexcept override {
        return serve(Call::GetObjectById, [&] { *object = newObject(session_, existing(id)); });
    }

    HResult createInstance(const hox::Guid& classId, std::uint32_t, rqs::IrqsObject** object) noexcept override {
        return serve(Call::CreateInstance, [&] { *object = newObject(session_, session_->write().create(classId)); });
    }

    HResult removeObject(const hox::Guid& id, rqs::IComObject** outcome) noexcept override {
        return serve(Call::RemoveObject, [&] {
            // `write` is evaluated before `existing`, so outside a transaction the call reports
            // that, whether or not the object exists.
            session_->write().objects.erase(existing(id));
            *outcome = select({});
        });
    }

    HResult commit(std::uint32_t, rqs::IComObject** outcome) noexcept override {
        return serve(Call::Commit, [&] {
            session_->commit();
            *outcome = select({});
        });
    }

    HResult canClientTransact(std::int32_t* granted) noexcept override {
        return serve(Call::CanClientTransact, [&] {
            // A refusal leaves the lock alone and still returns success, with `granted` at 0. The
            // second comparison uses the value before the decrement, so of two threads after the
            // last refusal only one gets it.
            const bool refused = control().refusals > 0 && control().refusals-- > 0;
            *granted = !refused && session_->tryBegin();
        });
    }

    HResult clientTransactionComplete() noexcept override {
        // Locks by itself and calls the free `serve`, because the member would lock the same
        // non-recursive mutex again. Ending comes first, so that an injected failure cannot skip
        // it.
        const std::scoped_lock lock(session_->mutex);
        session_->end();
        return store::serve(Call::ClientTransactionComplete, [] {});
    }

private:
    rqs::IrqsEnumID* select(std::vector<Serial> serials) { return new Selection(session_, std::move(serials)); }

    // Identifies the object by `data1` alone, where `idOf` puts the serial.
    Serial existing(const hox::Guid& id) {
        if (!session_->read().objects.contains(id.data1)) raise(hox::exception::NotFound());
        return id.data1;
    }
};

} // namespace

rqs::IrqsStorage* newStorage(std::shared_ptr<Session> session) {
    return new Storage(std::move(session));
}

} // namespace zu::standins::store
