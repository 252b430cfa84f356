// Owners that only the Windows test programs need: a process handle, a loaded DLL, and memory in
// another process for messages whose buffers must live there.
#pragma once

#include <windows.h>

#include "win32/owners.h"

namespace test_support {

using UniqueHandle = win32::Unique<HANDLE, win32::Calls<CloseHandle>>;
using UniqueModule = win32::Unique<HMODULE, win32::Calls<FreeLibrary>>;

struct RemoteMemory {
    HANDLE process = nullptr;
    void* address = nullptr;
};

inline void FreeRemoteMemory(RemoteMemory& memory) {
    if (memory.address != nullptr) VirtualFreeEx(memory.process, memory.address, 0, MEM_RELEASE);
}

// Memory committed inside another process.
class RemoteBuffer : public win32::UniqueStruct<RemoteMemory, &FreeRemoteMemory> {
  public:
    RemoteBuffer(HANDLE process, SIZE_T size)
        : UniqueStruct(RemoteMemory{
              process,
              VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE)}) {}
    void* get() const { return UniqueStruct::get().address; }
};

}  // namespace test_support
