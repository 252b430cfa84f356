// An object registered as the running object of the component's class, which a new connection
// finds through GetActiveObject before it would create one.
#pragma once

#include <windows.h>

#include <oleauto.h>

#include "tableaccess/win32/ibftable.h"

namespace comtest {

// `object` is the running object while this lives.
class RunningObject {
  public:
    explicit RunningObject(IUnknown& object) {
        registered_ = SUCCEEDED(RegisterActiveObject(&object, tableaccess::kClsidBFTable,
                                                     ACTIVEOBJECT_STRONG, &cookie_));
    }
    ~RunningObject() {
        if (registered_) RevokeActiveObject(cookie_, nullptr);
    }
    RunningObject(const RunningObject&) = delete;
    RunningObject& operator=(const RunningObject&) = delete;

    bool Registered() const { return registered_; }

  private:
    DWORD cookie_ = 0;
    bool registered_ = false;
};

}  // namespace comtest
