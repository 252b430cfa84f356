// The one error the table engine raises.
#pragma once

#include <stdexcept>

namespace engine {

// A broken table file, an unknown field, a bad number, or a call that needs an open table or a
// current record. what() is a Czech description in Windows-1250 that names the file where one is
// concerned.
class EngineError : public std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace engine
