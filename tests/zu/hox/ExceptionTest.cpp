#include "zu/hox/exception/Exception.h"

#include "tests/support/Expect.h"

#include <memory>
#include <stdexcept>

namespace zu::hox::exception {
namespace {

void expectFailure(const std::exception& error, std::string_view message, std::uint32_t code) {
    EXPECT_EQ(error.what(), message);
    EXPECT_EQ(errorCodeOf(error), code) << message;
}

TEST(Exception, TheHostSeesTheseTextsAndCodes) {
    expectFailure(Exception(), "unspecified exception", 0xFFFFFFFF);
    expectFailure(OutOfRange2("x"), "Out of range: x", 0x8ABC7007);
    expectFailure(BoundExceeded2("x"), "A request was made that would exceed the bounds: x", 0x8ABC7007);
    expectFailure(NotFound2(""), "Not found: ", 0x8ABC700A);
    expectFailure(NonexistentException2("x"), "The object does not exist: x", 0x8ABC700A);
    expectFailure(InvalidArgument2("x"), "Invalid argument(s): x", 0x8ABC700F);
    expectFailure(InvalidOperation2("x"), "Invalid operation: x", 0x8ABC700E);
    expectFailure(ObjectAlreadyExists(), "Object already exists", 0x8ABC7009);
    expectFailure(DuplicateException2("x"), "The object already exists: x", 0x8ABC7009);
    expectFailure(ClassNotFound2("x"), "Class not found: x", 0x8ABC7022);
    expectFailure(UnableToConvert(), "Unable to convert.", 0x8ABC7034);
    expectFailure(WrongLibraryVersion(), "Installed library is of the wrong version", 0x8ABC7001);
    expectFailure(BufferOverflow(), "Buffer overflowed", 0x8ABC7017);
    expectFailure(DeserializationError(), "Failed to deserialize", 0x8ABC7014);
    expectFailure(SyntaxError(), "SyntaxError", 0x8ABC7004);
    expectFailure(SyntaxError(L"\u00E9"), "SyntaxError: \xE9", 0x8ABC7004);
    expectFailure(InvalidRefnum(), "The provided refnum is invalid", 0x8ABC701C);
    expectFailure(NullRefnum(), "A null refnum was provided as input", 0x8ABC701D);
    expectFailure(COMError(0x80070057, L"unseen"), "COM error", 0x80070057);
    expectFailure(NotImplemented(), "Not implemented", 0x80004001);
    expectFailure(AccessDenied(L"c:\\x"), "Access denied: c:\\x", 0x8ABC7019);
    expectFailure(ServiceFailure(), "Unable to start service", 0x8ABC7006);
    expectFailure(BadGuidString(), "Badly formatted Guid string.", 0x8ABC7032);
    expectFailure(InvalidSequence(), "Invalid UTF8 encoding sequence", 0x8ABC7030);
    expectFailure(Timeout(), "Operation timed out", 0x8ABC7003);
    expectFailure(InvalidLocale(), "Invalid locale", 0x8ABC7024);
    expectFailure(UnexpectedError("x"), "Unexpected Error: x", 0x80004005);

    EXPECT_EQ(errorCodeOf(std::bad_alloc()), 2u);
    EXPECT_EQ(errorCodeOf(std::out_of_range("standard")), 0x80004005u);
}

// Handlers rely on these.
static_assert(std::derived_from<NullRefnum, InvalidRefnum> && std::derived_from<InvalidArgument2, InvalidArgument>);
static_assert(!std::derived_from<BoundExceeded, OutOfRange> && !std::derived_from<NonexistentException, NotFound>);

TEST(Exception, CarriesItsPlaceAndMessageBeyondTheThrow) {
    std::unique_ptr<NotFound2> copy;
    const std::uint32_t throwLine = __LINE__ + 2;
    try {
        raise(NotFound2("it"));
    } catch (const NotFound2& error) {
        copy = std::make_unique<NotFound2>(error);
    }
    EXPECT_STREQ(copy->what(), "Not found: it");
    EXPECT_TRUE(std::string_view(copy->file()).ends_with("ExceptionTest.cpp"));
    EXPECT_EQ(copy->line(), throwLine);
}

} // namespace
} // namespace zu::hox::exception
