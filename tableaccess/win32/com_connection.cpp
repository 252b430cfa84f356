#include "tableaccess/win32/com_connection.h"

#include "tableaccess/table_access_error.h"
#include "tableaccess/win32/com_error_text.h"
#include "win32/variant_text.h"
#include "win32/wide_text.h"

namespace tableaccess {
namespace {

win32::ComPtr<IBFTable> Connect() {
    win32::ComPtr<IUnknown> server;
    if (FAILED(GetActiveObject(kClsidBFTable, nullptr, server.put()))) {
        const HRESULT created =
            CoCreateInstance(kClsidBFTable, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                             IID_IUnknown, server.put_void());
        if (FAILED(created)) throw TableAccessError(StatusErrorText(created));
    }
    win32::ComPtr<IBFTable> table;
    if (FAILED(server->QueryInterface(kIidIBFTable, table.put_void()))) {
        throw TableAccessError("Interface not supported");
    }
    return table;
}

// Calls the component through its vtable with no error information left on the thread, so that
// what a failure leaves there describes this call; raises the component's error when it failed.
template <typename Call>
void Checked(Call&& call) {
    ClearErrorInfo();
    const HRESULT status = call();
    if (FAILED(status)) throw TableAccessError(CallErrorText(status));
}

// The text a field's VARIANT holds, converted when it is not a string.
text::AnsiString VariantText(VARIANT& value) {
    std::wstring text;
    const HRESULT status = win32::VariantText(value, text);
    if (FAILED(status)) throw TableAccessError(StatusErrorText(status));
    return win32::Ansi(text);
}

}  // namespace

IBFTable& ComConnection::Table() {
    if (!table_) table_ = Connect();
    return *table_.get();
}

DISPID ComConnection::ValueId() {
    if (valueId_ == DISPID_UNKNOWN) {
        wchar_t name[] = L"Value";
        LPOLESTR names[] = {name};
        DISPID id = DISPID_UNKNOWN;
        IBFTable& table = Table();
        Checked([&] { return table.GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id); });
        valueId_ = id;
    }
    return valueId_;
}

long ComConnection::Open(const text::AnsiString& tablePath) {
    IBFTable& table = Table();
    win32::UniqueVariant path = win32::BstrVariant(tablePath);
    LONG result = 0;
    Checked([&] { return table.Open(path.get(), &result); });
    return result;
}

void ComConnection::Close() {
    IBFTable& table = Table();
    Checked([&] { return table.Close(); });
}

long ComConnection::RecordCount() {
    IBFTable& table = Table();
    LONG result = 0;
    Checked([&] { return table.RecordCount(&result); });
    return result;
}

long ComConnection::First() {
    IBFTable& table = Table();
    LONG result = 0;
    Checked([&] { return table.First(&result); });
    return result;
}

long ComConnection::Next() {
    IBFTable& table = Table();
    LONG result = 0;
    Checked([&] { return table.Next(&result); });
    return result;
}

long ComConnection::Save() {
    IBFTable& table = Table();
    LONG result = 0;
    Checked([&] { return table.Save(&result); });
    return result;
}

text::AnsiString ComConnection::GetValue(const text::AnsiString& field) {
    IBFTable& table = Table();
    const DISPID id = ValueId();
    win32::UniqueVariant name = win32::BstrVariant(field);
    DISPPARAMS parameters{&name.get(), nullptr, 1, 0};
    win32::UniqueVariant value;
    win32::UniqueExcepInfo exception;
    UINT badArgument = 0;
    ClearErrorInfo();
    const HRESULT status = table.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYGET,
                                        &parameters, value.put(), exception.put(), &badArgument);
    if (FAILED(status)) throw TableAccessError(InvokeErrorText(exception.get(), status));
    return VariantText(value.get());
}

void ComConnection::SetValue(const text::AnsiString& field, const text::AnsiString& value) {
    IBFTable& table = Table();
    win32::UniqueBstr name = win32::ToBstr(field);
    win32::UniqueVariant text = win32::BstrVariant(value);
    Checked([&] { return table.put_Value(name.get(), text.get()); });
}

long ComConnection::Delete() {
    IBFTable& table = Table();
    LONG result = 0;
    Checked([&] { return table.Delete(&result); });
    return result;
}

long ComConnection::SetIndex(const text::AnsiString& expression) {
    IBFTable& table = Table();
    win32::UniqueBstr text = win32::ToBstr(expression);
    LONG result = 0;
    Checked([&] { return table.SetIndex(text.get(), &result); });
    return result;
}

std::unique_ptr<TableConnection> MakeComConnection() { return std::make_unique<ComConnection>(); }

}  // namespace tableaccess
