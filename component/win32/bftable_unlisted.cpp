// The interface's slots that the wizard does not use. They keep the used methods at their places;
// our component has no work for them.
#include "component/win32/bftable_object.h"

#include "component/win32/com_barrier.h"

namespace component {
namespace {

// Clears any error information left by an earlier call, so that none describes this one.
HRESULT NotImplemented() { return ReportFailure(E_NOTIMPL, {}); }

}  // namespace

HRESULT BFTableObject::FieldCount(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::FieldName(LONG, BSTR*) { return NotImplemented(); }
HRESULT BFTableObject::Last(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::Prior(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::MoveBy(LONG, LONG*) { return NotImplemented(); }
HRESULT BFTableObject::Eof(VARIANT_BOOL*) { return NotImplemented(); }
HRESULT BFTableObject::Bof(VARIANT_BOOL*) { return NotImplemented(); }
HRESULT BFTableObject::RecNo(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::Cancel() { return NotImplemented(); }
HRESULT BFTableObject::get_IsNull(BSTR, VARIANT_BOOL*) { return NotImplemented(); }
HRESULT BFTableObject::Append(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::Insert(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::Edit(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::Find(BSTR, VARIANT, LONG*) { return NotImplemented(); }
HRESULT BFTableObject::FindNext(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::SetFilter(BSTR, LONG*) { return NotImplemented(); }
HRESULT BFTableObject::ClearFilter() { return NotImplemented(); }
HRESULT BFTableObject::SetRange(VARIANT, VARIANT, LONG*) { return NotImplemented(); }
HRESULT BFTableObject::ClearRange() { return NotImplemented(); }
HRESULT BFTableObject::LockRecord(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::UnlockRecord() { return NotImplemented(); }
HRESULT BFTableObject::get_IndexName(BSTR*) { return NotImplemented(); }
HRESULT BFTableObject::Pack(LONG*) { return NotImplemented(); }
HRESULT BFTableObject::Flush(LONG*) { return NotImplemented(); }

}  // namespace component
