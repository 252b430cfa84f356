// The component's entries in the registry: the class as an in-process server of this DLL with
// apartment threading, and its type library. This component only stands in for the real one, so
// it never writes over a class that another server holds and never removes what is not its own.
// Both raise ComFailure when the registry refuses.
#pragma once

#include <string>

namespace component {

// Writes the entries and returns true; returns false and writes nothing when the class is
// registered to another server: a LocalServer32 in either registry view, or an InprocServer32
// naming another file than this DLL.
[[nodiscard]] bool RegisterServer();

// Removes the class key and the type library registration, each only when it names this DLL;
// entries already gone or belonging to another server are no failure.
void UnregisterServer();

// Why RegisterServer refused, in Czech (Windows-1250), for the error information.
std::string ClassTakenText();

}  // namespace component
