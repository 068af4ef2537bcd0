#include "standins/store/Control.h"
#include "zu/vantor/config/rqs/Interfaces.h"

#include <cstdlib>

void zu::vantor::config::rqs::rqsFree(void* memory) noexcept {
    if (memory) --standins::store::control().live;
    std::free(memory);
}
