// The methods of IBFTable that do the work: each passes the call to the engine's table behind a
// barrier, with texts converted between UTF-16 and the engine's Windows-1250.
#include <filesystem>
#include <string>

#include "component/win32/bftable_object.h"
#include "component/win32/com_barrier.h"
#include "component/win32/quirk_mode.h"
#include "win32/variant_text.h"
#include "win32/wide_text.h"

namespace component {
namespace {

// The text a VARIANT holds, converted when it is not a string.
std::wstring VariantText(VARIANT& value) {
    std::wstring text;
    ThrowIfFailed(win32::VariantText(value, text));
    return text;
}

text::AnsiString AnsiText(BSTR value) { return win32::Ansi(win32::BstrText(value)); }

}  // namespace

HRESULT BFTableObject::get_Version(BSTR* version) {
    return GuardedResult(version, [&] { return win32::ToBstr("1.0").release(); });
}

HRESULT BFTableObject::get_Active(VARIANT_BOOL* active) {
    return GuardedResult(active, [&] { return table_.IsOpen() ? VARIANT_TRUE : VARIANT_FALSE; });
}

HRESULT BFTableObject::Open(VARIANT path, LONG* result) {
    return GuardedResult(result,
                         [&] { return table_.Open(std::filesystem::path(VariantText(path))); });
}

HRESULT BFTableObject::Close() {
    return Guarded([&] { table_.Close(); });
}

HRESULT BFTableObject::RecordCount(LONG* count) {
    return GuardedResult(count, [&] { return quirks::RecordCount(table_); });
}

HRESULT BFTableObject::First(LONG* result) {
    return GuardedResult(result, [&] { return table_.First(); });
}

HRESULT BFTableObject::Next(LONG* result) {
    return GuardedResult(result, [&] { return quirks::StepResult(table_.Next()); });
}

HRESULT BFTableObject::Save(LONG* result) {
    return GuardedResult(result, [&] { return table_.Save(); });
}

HRESULT BFTableObject::get_Value(BSTR field, VARIANT* value) {
    return Guarded([&] {
        VARIANT& out = Out(value);
        VariantInit(&out);
        win32::UniqueBstr text = win32::ToBstr(quirks::Value(table_, AnsiText(field)));
        V_BSTR(&out) = text.release();
        V_VT(&out) = VT_BSTR;
    });
}

HRESULT BFTableObject::put_Value(BSTR field, VARIANT value) {
    return Guarded([&] { table_.SetValue(AnsiText(field), win32::Ansi(VariantText(value))); });
}

HRESULT BFTableObject::Delete(LONG* result) {
    return GuardedResult(result, [&] { return quirks::StepResult(table_.Delete()); });
}

HRESULT BFTableObject::SetIndex(BSTR expression, LONG* result) {
    return GuardedResult(result, [&] { return table_.SetIndex(AnsiText(expression)); });
}

}  // namespace component
