// The made-up contents of one agenda: its own company, the firms of its address book and their
// bank accounts. Texts are Windows-1250, as the tables hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sample {

// The merge the sample is made for: Equa bank (6100) into Raiffeisenbank (5500).
inline constexpr std::string_view kMergedCode = "6100";
inline constexpr std::string_view kMergingCode = "5500";

struct Company {
    std::string name;
    std::string ico;
    std::string dic;
    std::string street;
    std::string town;
    std::string postCode;
};

// One row of ADRESARF. bankCode is stored as a bookkeeper typed it: now and then with blanks
// around it, as a Swift code, in lower case, or empty.
struct Firm {
    long number;
    std::string name;
    std::string ico;
    std::string town;
    std::string bankCode;
    std::string bankName;
};

// One row of ADUCBAN. kind 0 is a partner's account; 1 and 2 are other kinds of rows.
struct Account {
    int kind;
    long partner;
    std::string number;
    std::string bankCode;
};

struct Agenda {
    Company company;
    std::vector<Firm> firms;
    std::vector<Account> accounts;
};

// The same seed gives the same agenda. Every firm with a bank code has at least one account of
// kind 0; some have more. Firm 1, and a few others, hold one account twice, once at 6100 and once
// at 5500, which become duplicates when 6100 is merged into 5500.
Agenda MakeAgenda(std::uint64_t seed, int firmCount);

// The rows of kind 0 that the duplicate removal deletes after `oldCode` (trimmed, upper case) has
// been replaced by `newCode`: per partner, every row whose account and code repeat an earlier one,
// case ignored.
std::size_t DuplicatesAfterMerge(const std::vector<Account>& accounts, std::string_view oldCode,
                                 std::string_view newCode);

}  // namespace sample
