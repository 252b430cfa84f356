// Registrations of the component's class by another server, as the real table-access component
// might have left them: the registration checks plant one and see that ours leaves it alone.
#pragma once

#include <windows.h>

#include <optional>
#include <string_view>
#include <vector>

#include "tests/com/class_registry.h"

namespace comtest {

struct ForeignRegistration {
    REGSAM view;
    std::vector<RegistryValue> values;  // sorted, as ReadRegistration gives them
};

// other-dll:        an in-process server of the same file name as ours in another folder, named
//                   through an environment variable, with its own type library registration
// local-server:     a local server, with its own type library registration
// local-server-other-view: a local server in the other registry view only
// Nothing for another name.
std::optional<ForeignRegistration> FindForeignRegistration(std::wstring_view name);

}  // namespace comtest
