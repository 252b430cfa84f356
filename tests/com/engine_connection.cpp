#include "tests/com/engine_connection.h"

#include <filesystem>

#include "tableaccess/table_access_error.h"
#include "tableaccess/win32/wide_text.h"

namespace comtest {
namespace {

// The component reports an engine error as E_FAIL with the engine's text as its description.
template <typename Call>
auto Guarded(Call call) -> decltype(call()) {
    try {
        return call();
    } catch (const engine::EngineError& error) {
        throw tableaccess::TableAccessError(
            tableaccess::FormErrorText(error.what(), {}, 0x80004005u));
    }
}

}  // namespace

long EngineConnection::Open(const text::AnsiString& tablePath) {
    return Guarded([&] { return table_.Open(std::filesystem::path(win32::ToWide(tablePath))); });
}

void EngineConnection::Close() {
    Guarded([&] { table_.Close(); });
}

long EngineConnection::RecordCount() {
    return Guarded([&] { return table_.RecordCount(); });
}

long EngineConnection::First() {
    return Guarded([&] { return table_.First(); });
}

long EngineConnection::Next() {
    return Guarded([&] { return table_.Next(); });
}

long EngineConnection::Save() {
    return Guarded([&] { return table_.Save(); });
}

text::AnsiString EngineConnection::GetValue(const text::AnsiString& field) {
    return Guarded([&] { return table_.GetValue(field); });
}

void EngineConnection::SetValue(const text::AnsiString& field, const text::AnsiString& value) {
    Guarded([&] { table_.SetValue(field, value); });
}

long EngineConnection::Delete() {
    return Guarded([&] { return table_.Delete(); });
}

long EngineConnection::SetIndex(const text::AnsiString& expression) {
    return Guarded([&] { return table_.SetIndex(expression); });
}

}  // namespace comtest
