// The component's entries in the registry: the class as an in-process server of this DLL with
// apartment threading, and its type library. Both raise ComFailure when the registry refuses.
#pragma once

namespace component {

void RegisterServer();
// Removes what RegisterServer wrote; entries already gone are no failure.
void UnregisterServer();

}  // namespace component
