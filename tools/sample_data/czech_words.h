// Czech names that the sample data is made of, as UTF-8 literals.
#pragma once

#include <span>
#include <string_view>

namespace sample {

// A Czech bank as the clearing system knows it, and how often firms of the sample bank with it.
struct Bank {
    std::string_view code;
    std::string_view name;
    int weight;
};

// Swift codes of some of the banks, for firms that wrote one instead of the four-digit code.
struct BankSwift {
    std::string_view swift;
    std::string_view code;
};

struct Town {
    std::string_view name;
    std::string_view postCode;
};

std::span<const Bank> CzechBanks();
std::span<const BankSwift> BankSwifts();
std::span<const Town> Towns();
std::span<const std::string_view> Surnames();
std::span<const std::string_view> FirstNames();
std::span<const std::string_view> Trades();      // "Truhlářství", put before a surname
std::span<const std::string_view> Branches();    // "Stavby", put before a town
std::span<const std::string_view> LegalForms();  // "s.r.o."
std::span<const std::string_view> Streets();

}  // namespace sample
