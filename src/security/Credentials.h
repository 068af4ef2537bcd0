#pragma once

#include "security/ICredentials.h"

namespace zu::security {

/// Credentials as a record gives them. Make them with `hox::makeRef`. Any number of threads may read them at once.
class Credentials : public hox::RefCountedImplementation<ICredentials, hox::RefCountedThreadSafePolicy> {
public:
    /// Reads one record, and throws as `deserialize` does.
    explicit Credentials(hox::ByteReader& in) { read(in); }

    const hox::WString& userName() const override { return userName_; }
    const hox::Guid& guid() const override { return guid_; }
    std::uint32_t numberA() const override { return numberA_; }
    hox::WString textB() const override { return textB_; }
    std::uint32_t numberC() const override { return numberC_; }
    const hox::Vector<std::uint8_t>& data() const override { return data_; }
    bool isNobody() const override;

    std::uint32_t serializedSize() const override;
    void serialize(std::uint8_t*& cursor, const std::uint8_t* end) const override;
    void deserialize(const std::uint8_t*& cursor, const std::uint8_t* end) override;
    using ICredentials::deserialize;
    using ICredentials::serialize;

private:
    std::uint32_t flags() const noexcept;
    void write(hox::ByteWriter& out) const;
    void read(hox::ByteReader& in);

    hox::WString userName_;
    hox::Guid guid_;
    hox::Vector<std::uint8_t> data_;
    std::uint32_t numberA_ = 0;
    std::uint32_t numberC_ = 0;
    hox::WString textB_;
};

} // namespace zu::security
