#include "tableaccess/inprocess_connection.h"

#include <filesystem>

#include "component/engine/engine_error.h"
#include "tableaccess/table_access_error.h"

namespace tableaccess {
namespace {

// Runs one engine call, turning its error into the component's error text.
template <typename Call>
auto Guarded(Call call) -> decltype(call()) {
    try {
        return call();
    } catch (const engine::EngineError& error) {
        throw TableAccessError(FormErrorText(error.what(), {}, 0x80004005u));
    }
}

}  // namespace

long InProcessConnection::Open(const text::AnsiString& tablePath) {
    // Through UTF-16, so the path reaches the system unchanged on every build.
    return Guarded([&] { return table_.Open(std::filesystem::path(text::ToUtf16(tablePath))); });
}

void InProcessConnection::Close() {
    Guarded([&] { table_.Close(); });
}

long InProcessConnection::RecordCount() {
    return Guarded([&] { return table_.RecordCount(); });
}

long InProcessConnection::First() {
    return Guarded([&] { return table_.First(); });
}

long InProcessConnection::Next() {
    return Guarded([&] { return table_.Next(); });
}

long InProcessConnection::Save() {
    return Guarded([&] { return table_.Save(); });
}

text::AnsiString InProcessConnection::GetValue(const text::AnsiString& field) {
    return Guarded([&] { return table_.GetValue(field); });
}

void InProcessConnection::SetValue(const text::AnsiString& field, const text::AnsiString& value) {
    Guarded([&] { table_.SetValue(field, value); });
}

long InProcessConnection::Delete() {
    return Guarded([&] { return table_.Delete(); });
}

long InProcessConnection::SetIndex(const text::AnsiString& expression) {
    return Guarded([&] { return table_.SetIndex(expression); });
}

}  // namespace tableaccess
