#include "zu/vantor/qd/GlobalLock.h"

namespace zu::vantor::qd {

hox::osdep::Mutex& globalLock() {
    static hox::osdep::Mutex lock;
    return lock;
}

} // namespace zu::vantor::qd
