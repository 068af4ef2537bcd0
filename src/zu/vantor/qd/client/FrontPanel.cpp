/*
 * Binds controls of the host, known by their binding ids, to network items. Connecting creates an
 * item whose only callback is a BindingCallback, which passes the item's events to the host as
 * data, quality and status updates. In the other direction a write turns the control's serialized
 * flex data into a value for the item under the refnum. No clean-up procedure is registered, so a
 * binding lasts until it is disconnected or the session ends.
 */
#include "hostbind/HostFunctions.h"
#include "hostbind/HostModule.h"
#include "zu/hox/FlexData.h"
#include "zu/hox/qd/LStr.h"
#include "zu/vantor/qd/ExportBoundary.h"
#include "zu/vantor/qd/client/Client.h"
#include "zu_vantor_qd.h"

#include <atomic>

namespace zu::vantor::qd {
namespace {

using orlix::AccessInfo;
using orlix::ItemStatus;
using Options = orlix::OrlixItemOptions;

// The host gets these numbers as they stand. Error is never stored: reportStatus puts it in place
// of the stored state.
enum class BindingStatus : std::uint32_t { Connecting = 1, Connected = 2, Error = 4, NotYetConnected = 5 };

constexpr std::uint32_t badQualityBit = 0x80000000;

// These codes have the top bit set and so are negative as signed numbers, which is how
// reportStatus knows them for errors.
constexpr auto readAndWriteDenied = static_cast<std::int32_t>(0x8ABC0064);
constexpr auto readDenied = static_cast<std::int32_t>(0x8ABC0065);
constexpr auto writeDenied = static_cast<std::int32_t>(0x8ABC0066);

/// Forwards a connection's events to one bound control, in the host module of the thread that bound it.
class BindingCallback final : public hox::RefCountedImplementation<Item::Callback> {
public:
    // Without valid flags the binding counts as one that only reads. This affects nothing but the
    // judging of access rights.
    BindingCallback(std::uint32_t bindingId, const Options& options) noexcept
        : bindingId_(bindingId), wanted_(options.validMask & Options::flagsValid ? options.flags : Options::read) {}

    void onData(const VarData* value, const hox::AbsTime*) override {
        if (!value) return;
        // Kept in a local, because the byte view below points into it and must hold until the host
        // function returns.
        const VarData flex = value->convertedTo(VarData::Kind::Flex);
        const hox::ByteView bytes = flex.getFlexData().bytes();
        tellHost(hostbind::OnQMBDataUpdate, bytes.data(), bytes.data() + bytes.size());
    }

    void onQuality(std::uint64_t quality, std::int32_t) override {
        // The upper half of the quality is dropped and bit 31 carries the verdict: if a quality of
        // 0x5 is bad, the host gets 0x80000005.
        const std::uint32_t verdict = oru::isBadQuality(quality, 0) ? badQualityBit : 0;
        tellHost(hostbind::OnQMBQualityUpdate, static_cast<std::uint32_t>(quality) | verdict);
    }

    void onStatus(ItemStatus status, std::int32_t code) override {
        // Any other status leaves the stored state alone, but its code is still stored and
        // reported.
        if (status == ItemStatus::Connected) bindingStatus_ = BindingStatus::Connected;
        if (status == ItemStatus::Connecting) bindingStatus_ = BindingStatus::Connecting;
        statusCode_ = code;
        reportStatus();
    }

    void onAccessInfo(const AccessInfo& access) override {
        // Without valid rights the last access code stands.
        if (!(access.flags & AccessInfo::rightsValid)) return;
        accessCode_ = accessCodeFor(access.rights);
        reportStatus();
    }

private:
    // A direction is denied if even one of its needed rights is missing, but only if it was asked
    // for. Where just the write rights are lacking, a binding that wants both gets writeDenied and
    // one that only reads gets 0.
    std::int32_t accessCodeFor(std::uint32_t rights) const noexcept {
        const auto denies = [&](std::uint16_t wish, std::uint32_t needed) {
            return (wanted_ & wish) && (rights & needed) != needed;
        };
        const bool deniesWrite = denies(Options::write, AccessInfo::writeRights);
        if (denies(Options::read, AccessInfo::readRights)) return deniesWrite ? readAndWriteDenied : readDenied;
        return deniesWrite ? writeDenied : 0;
    }

    // A negative status code goes before the access code, and either hides the stored state
    // without changing it. While connected with status code 0 and readDenied, the host gets Error
    // and readDenied; once the rights suffice, the access code is 0 and the host gets Connected
    // again.
    void reportStatus() {
        // Read once, since another event may change it between the test and the use.
        const std::int32_t statusCode = statusCode_;
        const std::int32_t error = statusCode < 0 ? statusCode : accessCode_.load();
        const BindingStatus status = error < 0 ? BindingStatus::Error : bindingStatus_.load();
        tellHost(hostbind::OnQMBStatusUpdate, static_cast<std::uint32_t>(status), error);
    }

    // The module is set only for the length of the host call. Each host function takes the binding
    // id first.
    void tellHost(auto& function, auto... arguments) const {
        const hostbind::ScopedThreadModule module(hostModule_);
        function(bindingId_, arguments...);
    }

    const std::uint32_t bindingId_;
    const std::uint16_t wanted_;
    const hostbind::HostModule hostModule_ = hostbind::GetQDRTModule();
    std::atomic<BindingStatus> bindingStatus_ = BindingStatus::NotYetConnected;
    std::atomic<std::int32_t> statusCode_ = 0;
    std::atomic<std::int32_t> accessCode_ = 0;
};

VarData controlValue(hox::ByteView serialized) {
    hox::ByteReader in(serialized);
    VarData flex = VarData::readFlexData(in);
    try {
        return flex.toPlainValue();
    } catch (const hox::exception::UnableToConvert&) {
        // Flex data without a plain counterpart is written as it is. Other failures go on to the
        // caller.
        return flex;
    }
}

} // namespace
} // namespace zu::vantor::qd

using namespace zu;
using namespace zu::vantor::qd;

// zu_vantor_qd_fpb_Connect reads the host's record through a cast, so the build has to stop if
// these layouts part.
static_assert(sizeof(QdItemOptions) == sizeof(Options) && offsetof(QdItemOptions, flags) == offsetof(Options, flags) &&
              offsetof(QdItemOptions, valueLimit) == offsetof(Options, valueLimit) &&
              offsetof(QdItemOptions, byteLimit) == offsetof(Options, byteLimit) &&
              offsetof(QdItemOptions, optionByte) == offsetof(Options, optionByte));

extern "C" std::int32_t zu_vantor_qd_fpb_Connect(LStrHandle url, std::uint32_t bindingId, const QdItemOptions* options,
                                                 std::uint32_t* refnum) noexcept {
    *refnum = 0;
    return resultCode([&] {
        // Not copied: the host's record may go on beyond the fields that the library knows.
        const auto& hostOptions = *reinterpret_cast<const Options*>(options);
        const ClientRef client = getClient();
        // The callback notes the thread's host module while it is built, so it has to be built on
        // the binding thread, within this call.
        const auto item = hox::makeRef<Item>(Item::Callbacks{hox::makeRef<BindingCallback>(bindingId, hostOptions)});
        *refnum = client->connect(*item, hox::OrlixURL(hox::qd::lstrToString<hox::WString>(url)), hostOptions);
    });
}

extern "C" std::int32_t zu_vantor_qd_fpb_Write(std::uint32_t refnum, const std::uint8_t* flexData,
                                               std::uint32_t size) noexcept {
    return resultCode([&] {
        // Looked up before the bytes are parsed, so a bad refnum is reported first. It holds the
        // session and the item until the write returns.
        const Connection connection(refnum);
        connection->write(controlValue({flexData, size}));
    });
}

extern "C" std::int32_t zu_vantor_qd_fpb_Disconnect(std::uint32_t refnum) noexcept {
    return zu_vantor_qd_Disconnect2(refnum);
}
