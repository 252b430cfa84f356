/*
 * Builds one made-up agenda from a seed: the company, firms numbered from 1 and their bank-account
 * rows, with texts passed through Cz. All randomness comes from one SplitMix stream, so adding,
 * removing or reordering a draw in any helper changes everything drawn after it for the same seed.
 * DuplicatesAfterMerge predicts from these rows how many the duplicate removal deletes after a
 * code merge.
 */
#include "tools/sample_data/sample_agenda.h"

#include <array>
#include <set>
#include <tuple>
#include <utility>

#include "text/ansi_text.h"
#include "tools/sample_data/czech_words.h"
#include "tools/sample_data/split_mix.h"

namespace sample {
namespace {

using text::Cz;

// The list must not be empty; the index comes from rng.Below of its size.
template <typename T>
const T& PickFrom(SplitMix& rng, std::span<const T> items) {
    return items[static_cast<std::size_t>(rng.Below(static_cast<int>(items.size())))];
}

// Weighted pick: with a total of 122, a draw of 20 skips 0100 (not below 16, leaving 4) and
// returns 0300, since 4 is below 12.
const Bank& PickBank(SplitMix& rng) {
    int total = 0;
    for (const Bank& bank : CzechBanks()) total += bank.weight;
    int chosen = rng.Below(total);
    for (const Bank& bank : CzechBanks()) {
        if (chosen < bank.weight) return bank;
        chosen -= bank.weight;
    }
    return CzechBanks().front();
}

std::string_view BankName(std::string_view code) {
    for (const Bank& bank : CzechBanks()) {
        if (bank.code == code) return bank.name;
    }
    return {};
}

std::string Digit(int value) { return std::string(1, static_cast<char>('0' + value)); }

// An IČO: seven digits and the check digit of the mod-11 rule.
std::string NewIco(SplitMix& rng) {
    std::string ico;
    int sum = 0;
    for (int weight = 8; weight >= 2; --weight) {
        int digit = rng.Below(10);
        sum += weight * digit;
        ico += Digit(digit);
    }
    // The check digit turns a remainder of 0 into 1 and of 1 into 0; a remainder of 9 gives 2.
    return ico + Digit((11 - sum % 11) % 10);
}

// Digits whose weighted sum is divisible by 11, as Czech account numbers and prefixes must be;
// the leading `zeros` digits are 0 and the last one is computed. Printed without leading zeros.
std::string CheckedNumber(SplitMix& rng, std::span<const int> weights, std::size_t zeros) {
    while (true) {
        std::string digits;
        int sum = 0;
        // Every weight but the last gets a drawn digit; the one just after the zeros is 1 +
        // rng.Below(9), kept off 0 so the final strip removes only the forced zeros.
        for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
            int digit = i < zeros ? 0 : (i == zeros ? 1 + rng.Below(9) : rng.Below(10));
            sum += weights[i] * digit;
            digits += Digit(digit);
        }
        // The last weight is 1 in both tables, so this digit brings the weighted sum to a multiple
        // of 11; a needed 10 is no digit, so the number is drawn again.
        int last = (11 - sum % 11) % 11;
        if (last == 10) continue;
        digits += Digit(last);
        return digits.substr(digits.find_first_not_of('0'));
    }
}

std::string NewAccountNumber(SplitMix& rng) {
    static constexpr std::array<int, 10> kBaseWeights = {6, 3, 7, 9, 10, 5, 8, 4, 2, 1};
    static constexpr std::array<int, 6> kPrefixWeights = {10, 5, 8, 4, 2, 1};
    // The base has ten digits or, with three forced zeros, seven; some get a checked prefix and
    // hyphen, at most 14 characters for the 30-wide Ucet column.
    std::string base = CheckedNumber(rng, kBaseWeights, rng.Chance(50) ? 0 : 3);
    if (!rng.Chance(20)) return base;
    return CheckedNumber(rng, kPrefixWeights, 3) + "-" + base;
}

// The code as a bookkeeper may have typed it: mostly as it is, sometimes with blanks around.
std::string Dressed(SplitMix& rng, std::string_view code) {
    std::string plain(code);
    // Dressing adds at most four blanks, so a four-digit code stays within the 11-wide KodBanky
    // column.
    if (!rng.Chance(8)) return plain;
    switch (rng.Below(3)) {
        case 0:
            return " " + plain;
        case 1:
            return plain + " ";
        default:
            return "  " + plain + "  ";
    }
}

std::string LowerAscii(std::string_view code) {
    std::string lower(code);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string FirmName(SplitMix& rng) {
    std::string surname(PickFrom(rng, Surnames()));
    std::string form(PickFrom(rng, LegalForms()));
    // The surname and legal form are drawn in every shape, even where one goes unused, before the
    // shape's own draws.
    switch (rng.Below(6)) {
        case 0:
            return Cz(surname + " " + form);
        case 1:
            return Cz(std::string(PickFrom(rng, Trades())) + " " + surname);
        case 2:
            return Cz(std::string(PickFrom(rng, Trades())) + " " + surname + ", " + form);
        case 3:
            return Cz(std::string(PickFrom(rng, Branches())) + " " +
                      std::string(PickFrom(rng, Towns()).name) + ", " + form);
        case 4:
            return Cz(surname + " a " + std::string(PickFrom(rng, Surnames())) + ", v.o.s.");
        default:
            return Cz(std::string(PickFrom(rng, FirstNames())) + " " + surname);
    }
}

Company MakeCompany(SplitMix& rng) {
    const Town& town = PickFrom(rng, Towns());
    Company company;
    company.name =
        Cz(std::string(PickFrom(rng, Trades())) + " " + std::string(PickFrom(rng, Surnames())) +
           ", " + std::string(PickFrom(rng, LegalForms())));
    company.ico = NewIco(rng);
    company.dic = "CZ" + company.ico;
    company.street =
        Cz(std::string(PickFrom(rng, Streets())) + " " + std::to_string(1 + rng.Below(200)));
    company.town = Cz(town.name);
    company.postCode = std::string(town.postCode);
    return company;
}

// Code and bank name of a firm's own bank, as its address-book row holds them.
std::pair<std::string, std::string> FirmBank(SplitMix& rng) {
    // An empty pair leaves code and bank name empty, so AddAccounts gives such a firm no own-bank
    // row.
    if (rng.Chance(5)) return {};
    if (rng.Chance(4)) {
        const BankSwift& swift = PickFrom(rng, BankSwifts());
        // A Swift code is never padded with blanks but may be lower case; its name comes through
        // the four-digit code it maps to.
        std::string code = rng.Chance(40) ? LowerAscii(swift.swift) : std::string(swift.swift);
        return {code, Cz(BankName(swift.code))};
    }
    const Bank& bank = PickBank(rng);
    return {Dressed(rng, bank.code), rng.Chance(3) ? std::string() : Cz(bank.name)};
}

Firm MakeFirm(SplitMix& rng, long number) {
    // A braced list evaluates its items left to right, so the name, IČO and town draws happen in
    // this order, before FirmBank.
    Firm firm{number,
              FirmName(rng),
              rng.Chance(5) ? std::string() : NewIco(rng),
              Cz(PickFrom(rng, Towns()).name),
              {},
              {}};
    std::tie(firm.bankCode, firm.bankName) = FirmBank(rng);
    return firm;
}

void AddAccounts(SplitMix& rng, const Firm& firm, std::vector<Account>& accounts) {
    std::size_t first = accounts.size();
    if (!firm.bankCode.empty()) {
        accounts.push_back({0, firm.number, NewAccountNumber(rng), firm.bankCode});
        int more = rng.Chance(70) ? 0 : (rng.Chance(67) ? 1 : 2);
        for (int i = 0; i < more; ++i) {
            accounts.push_back(
                {0, firm.number, NewAccountNumber(rng), Dressed(rng, PickBank(rng).code)});
        }
        if (rng.Chance(1)) {
            Account repeated = accounts[first];
            accounts.push_back(std::move(repeated));
        }
    }
    // Firm 1 always gets the pair, so each agenda holds one account under both codes; the rows
    // share the number and either may come first.
    if (firm.number == 1 || rng.Chance(6)) {
        std::string number = NewAccountNumber(rng);
        Account merged{0, firm.number, number, Dressed(rng, kMergedCode)};
        Account merging{0, firm.number, number, Dressed(rng, kMergingCode)};
        if (rng.Chance(50)) std::swap(merged, merging);
        accounts.push_back(merged);
        accounts.push_back(merging);
    }
    if (rng.Chance(10)) {
        int kind = 1 + rng.Below(2);
        if (accounts.size() > first && rng.Chance(50)) {
            accounts.push_back(
                {kind, firm.number, accounts[first].number, accounts[first].bankCode});
        } else {
            accounts.push_back(
                {kind, firm.number, NewAccountNumber(rng), Dressed(rng, PickBank(rng).code)});
        }
    }
}

}  // namespace

// Each firm's accounts are drawn right after the firm, so with one seed the first ten firms and
// their rows are the same for firmCount 10 or 20.
Agenda MakeAgenda(std::uint64_t seed, int firmCount) {
    SplitMix rng(seed);
    Agenda agenda;
    agenda.company = MakeCompany(rng);
    agenda.firms.reserve(static_cast<std::size_t>(firmCount));
    for (long number = 1; number <= firmCount; ++number) {
        agenda.firms.push_back(MakeFirm(rng, number));
        AddAccounts(rng, agenda.firms.back(), agenda.accounts);
    }
    return agenda;
}

std::size_t DuplicatesAfterMerge(const std::vector<Account>& accounts, std::string_view oldCode,
                                 std::string_view newCode) {
    // A table gives its text back without the trailing blanks of the field's padding.
    auto asStored = [](const std::string& value) {
        return value.substr(0, value.find_last_not_of(' ') + 1);
    };
    std::set<std::pair<long, std::string>> seen;
    std::size_t duplicates = 0;
    for (const Account& account : accounts) {
        if (account.kind != 0) continue;
        // Only a merged code is trimmed; other codes keep leading blanks, so one number at "6100 "
        // and " 5500" gives keys ending "/5500" and "/ 5500", no duplicate, while "6100" and "5500
        // " give one.
        bool merged = text::AnsiUpperCase(text::Trim(account.bankCode)) == oldCode;
        std::string key = asStored(account.number) + "/" +
                          (merged ? std::string(newCode) : asStored(account.bankCode));
        // The key is upper-cased and paired with the partner, so only one partner's rows can
        // match; the first row of each key is kept and later ones are counted.
        if (!seen.emplace(account.partner, text::AnsiUpperCase(key)).second) ++duplicates;
    }
    return duplicates;
}

}  // namespace sample
