#include "standins/stack/varuved/Ordered.h"
#include "standins/stack/varuved/Payload.h"

#include <list>
#include <map>
#include <vector>

namespace zu::standins::varuved {
namespace {

using Entries = std::list<std::pair<VarData, VarData>>;

class Iterator final : public orlix::IDictionaryIterator, public hox::DLLAlloced, Tracked {
public:
    explicit Iterator(Entries::iterator place) : place_(place) {}

    void destroy() noexcept override { delete this; }
    VarData* mutableValue() override { return &place_->second; }
    const VarData* key() const override { return &place_->first; }
    const VarData* value() const override { return &place_->second; }
    void advance() override { ++place_; }
    bool equals(const IDictionaryIterator& other) const override {
        return place_ == static_cast<const Iterator&>(other).place_;
    }
    IDictionaryIterator* clone() const override { return new Iterator(place_); }

private:
    Entries::iterator place_;
};

/// Is walked in the order in which its keys came, so that a cluster keeps the order of its elements. That order does
/// not count in comparisons.
class Dictionary final : public Payload<Dictionary, orlix::IDictionaryGuts> {
public:
    explicit Dictionary(const Entries& entries = {}) {
        for (const auto& [name, value] : entries) set(name, value);
    }

    auto key() const {
        std::vector<std::pair<Ordered, Ordered>> sorted;
        for (const auto& [name, entry] : index_) sorted.emplace_back(name, Ordered{entry->second});
        return sorted;
    }

    bool toBool() const override { return !entries_.empty(); }
    double toDouble() const override { return 0; }

    void set(const VarData& name, const VarData& value) override { *getOrCreate(name) = value; }

    const VarData* get(const VarData& name) const override {
        const auto found = index_.find({name});
        if (found == index_.end()) throw KeyErrorException();
        return &found->second->second;
    }

    VarData* getOrCreate(const VarData& name) override {
        // Joins the others only once nothing can fail any more.
        Entries fresh{{name, {}}};
        const auto [found, isNew] = index_.try_emplace({name}, fresh.begin());
        if (isNew) entries_.splice(entries_.end(), fresh);
        return &found->second->second;
    }

    Iterator* begin() override { return new Iterator(entries_.begin()); }
    Iterator* end() override { return new Iterator(entries_.end()); }
    Iterator* find(const VarData& name) override { return has(name) ? new Iterator(index_.at({name})) : end(); }

    void remove(const VarData& name) override {
        if (const auto removed = index_.extract(Ordered{name})) entries_.erase(removed.mapped());
    }

    bool has(const VarData& name) const override { return index_.contains({name}); }
    IDictionaryGuts* clone() const override { return create(entries_); }
    std::uint32_t count() const noexcept override { return static_cast<std::uint32_t>(entries_.size()); }

    /// "{a=1, b=on}". An empty dictionary has none.
    wchar_t* textForm() const override {
        if (entries_.empty()) return nullptr;
        hox::WString text;
        for (const auto& [name, value] : entries_) {
            text.append(text.empty() ? L"{" : L", ").append(name.toWideString() + L'=' + value.toWideString());
        }
        text.append(L"}");
        const std::size_t length = std::size_t{text.length()} + 1;
        auto* const copy = static_cast<wchar_t*>(hox::taskMemAlloc(length * sizeof(wchar_t)));
        std::copy_n(text.c_str(), length, copy);
        return copy;
    }

private:
    Entries entries_;
    std::map<Ordered, Entries::iterator> index_;
};

} // namespace
} // namespace zu::standins::varuved

orlix::IDictionaryGuts* orlix::NewVarDataDictionary() {
    return zu::standins::varuved::Dictionary::create();
}
