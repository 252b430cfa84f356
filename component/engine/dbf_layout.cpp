/*
 * Reads and writes the dBase III form of a table. ParseLayout checks a whole file in order, header
 * lengths, each field descriptor, the terminator, the field list as a whole, record length, record
 * count and every record's flag, and throws BrokenFile with a Czech reason at the first problem it
 * meets; its Layout then tells where fields and records lie. EncodeHeader writes the header for
 * fields that pass FieldsProblem, and EncodeValue, DecodeValue and StoredNumber convert values to
 * and from the fixed-width bytes of one field.
 */
#include "component/engine/dbf_layout.h"

#include <charconv>
#include <ctime>

#include "component/engine/engine_error.h"
#include "component/engine/error_text.h"
#include "text/ansi_text.h"

namespace engine::dbf {
namespace {

using text::Cz;

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kDescriptorSize = 32;
constexpr unsigned char kVersion = 0x03;
constexpr unsigned char kWindows1250Driver = 0xC8;
constexpr char kTerminator = '\x0D';
constexpr std::size_t kLanguageDriverOffset = 29;
constexpr std::size_t kTypeOffset = 11;
constexpr std::size_t kLengthOffset = 16;
constexpr std::size_t kDecimalsOffset = 17;
constexpr std::size_t kMaxNameLength = 10;
constexpr int kMaxTextLength = 254;
constexpr int kMaxNumberLength = 18;  // every value then fits a 64-bit integer
constexpr std::size_t kMaxRecordLength = 0xFFFF;

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

// Least significant byte first, with no bounds check: bytes 01 02 read with width 2 give 0x0201,
// so callers check the length before.
std::size_t ReadLittleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::size_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = (value << 8) | Byte(bytes, at + i);
    return value;
}

void WriteLittleEndian(std::string& bytes, std::size_t at, std::size_t width, std::size_t value) {
    for (std::size_t i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsValidName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    for (char c : name) {
        if (!IsNameCharacter(c)) return false;
    }
    return true;
}

std::optional<std::string> FieldProblem(const FieldDef& field, std::size_t index) {
    if (!IsValidName(field.name)) {
        return Cz("pole č. ") + std::to_string(index + 1) + Cz(" má neplatný název");
    }
    if (field.type != 'C' && field.type != 'N') {
        return Cz("pole ") + field.name + Cz(" má neznámý typ");
    }
    int maxLength = field.type == 'C' ? kMaxTextLength : kMaxNumberLength;
    if (field.length < 1 || field.length > maxLength) {
        return Cz("pole ") + field.name + Cz(" má neplatnou délku ") + std::to_string(field.length);
    }
    return std::nullopt;
}

FieldDef DescriptorField(std::string_view descriptor) {
    // The name area is 11 bytes ended by its first NUL; a name filling all 11 stays too long for
    // IsValidName.
    std::string_view name = descriptor.substr(0, kMaxNameLength + 1);
    name = name.substr(0, name.find('\0'));
    // The length is one unsigned byte, 0 to 255, narrowed afterwards by FieldProblem.
    return FieldDef{std::string(name), descriptor[kTypeOffset],
                    static_cast<int>(Byte(descriptor, kLengthOffset))};
}

bool IsWholeNumber(std::string_view value) {
    // One leading minus is allowed; "", "-", a plus sign or inner blanks are not whole numbers.
    if (!value.empty() && value.front() == '-') value.remove_prefix(1);
    if (value.empty()) return false;
    for (char c : value) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

Layout ParseLayout(std::string_view bytes, const std::filesystem::path& file) {
    if (bytes.size() < kHeaderSize) {
        throw BrokenFile(file, Cz("soubor je kratší než hlavička tabulky"));
    }
    if (Byte(bytes, 0) != kVersion) throw BrokenFile(file, Cz("nejde o tabulku dBase III"));
    Layout layout;
    // The count and both lengths sit at the offsets and widths that EncodeHeader writes.
    layout.recordCount = ReadLittleEndian(bytes, 4, 4);
    layout.headerLength = ReadLittleEndian(bytes, 8, 2);
    layout.recordLength = ReadLittleEndian(bytes, 10, 2);
    std::string headerLengthText = Cz("délka hlavičky ") + std::to_string(layout.headerLength);
    // A header is 32 bytes, 32 per field and the terminator, so 65 holds one field, 97 two, and
    // anything else not of that form fails.
    if (layout.headerLength < kHeaderSize + kDescriptorSize + 1 ||
        (layout.headerLength - kHeaderSize - 1) % kDescriptorSize != 0) {
        throw BrokenFile(file, headerLengthText + Cz(" není platná"));
    }
    if (bytes.size() < layout.headerLength) {
        throw BrokenFile(file, Cz("soubor je kratší než hlavička tabulky"));
    }
    std::size_t fieldCount = (layout.headerLength - kHeaderSize - 1) / kDescriptorSize;
    std::size_t offset = 1;
    for (std::size_t i = 0; i < fieldCount; ++i) {
        std::string_view descriptor =
            bytes.substr(kHeaderSize + i * kDescriptorSize, kDescriptorSize);
        // A terminator inside the descriptor area means the header length claims more fields than
        // are described.
        if (descriptor.front() == kTerminator) {
            throw BrokenFile(
                file, headerLengthText + Cz(" neodpovídá počtu polí (") + std::to_string(i) + ")");
        }
        FieldDef field = DescriptorField(descriptor);
        if (auto problem = FieldProblem(field, i)) throw BrokenFile(file, *problem);
        if (Byte(descriptor, kDecimalsOffset) != 0) {
            throw BrokenFile(file, Cz("pole ") + field.name + Cz(" má desetinná místa"));
        }
        layout.offsets.push_back(offset);
        offset += static_cast<std::size_t>(field.length);
        layout.fields.push_back(std::move(field));
    }
    if (bytes[layout.headerLength - 1] != kTerminator) {
        throw BrokenFile(file, Cz("za popisem polí chybí ukončovací bajt 0x0D"));
    }
    // Catches what the checks of one field cannot: a repeated name and the total record length.
    if (auto problem = FieldsProblem(layout.fields)) throw BrokenFile(file, *problem);
    // Fields of lengths 10 and 5 need a record length of 16, the flag included.
    if (layout.recordLength != offset) {
        throw BrokenFile(file, Cz("délka záznamu ") + std::to_string(layout.recordLength) +
                                   Cz(" neodpovídá polím (má být ") + std::to_string(offset) + ")");
    }
    // recordLength is at least 2 here, as there is a field of length 1 or more; bytes after the
    // claimed records, whole or partial, are accepted.
    std::size_t held = (bytes.size() - layout.headerLength) / layout.recordLength;
    if (layout.recordCount > held) {
        throw BrokenFile(file, Cz("hlavička uvádí ") + std::to_string(layout.recordCount) +
                                   Cz(" záznamů, soubor jich však obsahuje jen ") +
                                   std::to_string(held));
    }
    // Every claimed record's flag is checked here, so readers of the records meet only the live or
    // deleted flag.
    for (std::size_t record = 0; record < layout.recordCount; ++record) {
        char flag = bytes[layout.RecordOffset(record)];
        if (flag != kLiveFlag && flag != kDeletedFlag) {
            throw BrokenFile(file, Cz("záznam č. ") + std::to_string(record + 1) +
                                       Cz(" nemá platný příznak smazání"));
        }
    }
    return layout;
}

std::optional<std::string> FieldsProblem(const std::vector<FieldDef>& fields) {
    if (fields.empty()) return Cz("tabulka nemá žádné pole");
    std::size_t recordLength = 1;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (auto problem = FieldProblem(fields[i], i)) return problem;
        // FindField returns the first match, ignoring ASCII case, so a later field named like an
        // earlier one lands here.
        if (FindField(fields, fields[i].name) != i) {
            return Cz("název pole ") + fields[i].name + Cz(" se opakuje");
        }
        recordLength += static_cast<std::size_t>(fields[i].length);
    }
    if (recordLength > kMaxRecordLength) return Cz("pole jsou dohromady příliš dlouhá");
    return std::nullopt;
}

std::string EncodeHeader(const std::vector<FieldDef>& fields, std::size_t recordCount) {
    // Nothing is checked here: the fields must be ones FieldsProblem accepts.
    std::size_t headerLength = kHeaderSize + kDescriptorSize * fields.size() + 1;
    // Zero-filled, so the unused bytes of each descriptor, the decimals among them, stay 0 as
    // ParseLayout requires.
    std::string header(headerLength, '\0');
    header[0] = static_cast<char>(kVersion);
    header.replace(kDateOffset, 3, TodayStamp());
    std::size_t recordLength = 1;
    for (const FieldDef& field : fields) recordLength += static_cast<std::size_t>(field.length);
    WriteLittleEndian(header, 4, 4, recordCount);
    WriteLittleEndian(header, 8, 2, headerLength);
    WriteLittleEndian(header, 10, 2, recordLength);
    header[kLanguageDriverOffset] = static_cast<char>(kWindows1250Driver);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::size_t at = kHeaderSize + i * kDescriptorSize;
        // A name of at most 10 bytes leaves a NUL before the type byte to end it.
        header.replace(at, fields[i].name.size(), fields[i].name);
        header[at + kTypeOffset] = fields[i].type;
        header[at + kLengthOffset] = static_cast<char>(fields[i].length);
    }
    header.back() = kTerminator;
    return header;
}

std::string TodayStamp() {
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    // When localtime fails the date stays zero and the header is still written.
    if (local == nullptr) return std::string(3, '\0');
    // tm_year counts from 1900 and tm_mon from 0, hence the added 1 for the month.
    return {static_cast<char>(local->tm_year), static_cast<char>(local->tm_mon + 1),
            static_cast<char>(local->tm_mday)};
}

std::optional<std::size_t> FindField(const std::vector<FieldDef>& fields, std::string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (SameName(fields[i].name, name)) return i;
    }
    return std::nullopt;
}

std::string EncodeValue(const FieldDef& field, std::string_view value) {
    std::size_t length = static_cast<std::size_t>(field.length);
    if (field.type == 'C') {
        // Text is cut to the field without notice and padded with blanks: "AB" in a field of 4
        // becomes "AB  ".
        std::string stored(value.substr(0, length));
        stored.resize(length, ' ');
        return stored;
    }
    // Blanks around a number are dropped first, and an all-blank value is stored as all blanks.
    std::string_view number = TrimBlanks(value);
    if (!number.empty() && !IsWholeNumber(number)) {
        throw EngineError(Cz("Do číselného pole ") + field.name +
                          Cz(" lze zapsat jen celé číslo, „") + std::string(value) +
                          Cz("“ jím není."));
    }
    // The minus sign counts: "-123" needs a length of at least 4.
    if (number.size() > length) {
        throw EngineError(Cz("Číslo ") + std::string(number) + Cz(" se nevejde do pole ") +
                          field.name + Cz(" o délce ") + std::to_string(length) + ".");
    }
    // Right-aligned: "42" in a field of 5 is stored as three blanks and 42.
    return std::string(length - number.size(), ' ') + std::string(number);
}

std::string DecodeValue(const FieldDef& field, std::string_view stored) {
    // Numbers lose blanks at both ends, text only trailing ones, so leading blanks of a text
    // survive.
    if (field.type == 'N') return std::string(TrimBlanks(stored));
    std::size_t end = stored.find_last_not_of(' ');
    return std::string(stored.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

std::string_view TrimBlanks(std::string_view value) {
    std::size_t first = value.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return value.substr(first, value.find_last_not_of(' ') - first + 1);
}

std::optional<std::int64_t> StoredNumber(std::string_view stored) {
    std::string_view number = TrimBlanks(stored);
    // The whole-number check comes first so from_chars cannot accept a prefix; values beyond int64
    // still give nullopt through its error.
    if (!IsWholeNumber(number)) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return value;
}

}  // namespace engine::dbf
