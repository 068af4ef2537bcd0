/*
 * Exports GetInterface, whose version argument picks the outcome: null, an object of one of two
 * interfaces, or an exception.
 */
#include "tests/zu/hox/SampleLibrary.h"

#include "zu/hox/exception/Exception.h"

#include <stdexcept>

namespace zu::test {
namespace {

class Sample : public hox::RefCountedImplementation<ISample> {
public:
    ~Sample() override { *ended_ = true; }
    // Keeps the address of the flag, which must therefore outlive the object.
    void reportEndTo(bool& flag) override { ended_ = &flag; }

private:
    bool* ended_ = nullptr;
};

} // namespace

extern "C" __declspec(dllexport) hox::IRefCounted* GetInterface(std::uint32_t version) {
    switch (version) {
    // This object offers only the base interface, so a caller that wants ISample must refuse it.
    case GivesAnotherInterface: return new hox::RefCountedImplementation<hox::IRefCounted>;
    case GivesASample: return new Sample;
    case ThrowsWrongVersion: raise(hox::exception::WrongLibraryVersion());
    case ThrowsNotFound: raise(hox::exception::NotFound());
    case ThrowsBadAlloc: throw std::bad_alloc();
    case ThrowsLogicError: throw std::logic_error("the module's own words");
    default: return nullptr;
    }
}

} // namespace zu::test
