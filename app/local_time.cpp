#include "app/local_time.h"

#include <ctime>

namespace app {

backup::DateTime CurrentLocalTime() {
    const std::time_t now = std::time(nullptr);
    // The program has one thread, so the shared result of localtime is safe here.
    const std::tm* local = std::localtime(&now);
    if (local == nullptr) return {};
    return {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday,
            local->tm_hour,        local->tm_min,     local->tm_sec};
}

}  // namespace app
