/*
 * Holds the fixed lists of Czech banks, Swift codes, towns with post codes, names, trades,
 * branches, legal forms and streets that the sample generator draws from, each behind a function
 * returning a span over a constexpr array. The arrays have static storage, so the returned spans
 * stay valid for the whole run. Each bank carries a weight; PickBank sums them, 122 in all, so a
 * code of weight 9 is drawn about 9 times in 122.
 */
#include "tools/sample_data/czech_words.h"

namespace sample {
namespace {

// 6100 and 5500 are common on purpose: the merge of Equa bank into Raiffeisenbank is the case the
// wizard was made for.
constexpr Bank kBanks[] = {
    {"0100", "Komerční banka, a.s.", 16},
    {"0300", "Československá obchodní banka, a. s.", 12},
    {"0600", "MONETA Money Bank, a.s.", 6},
    {"0710", "Česká národní banka", 1},
    {"0800", "Česká spořitelna, a.s.", 18},
    {"2010", "Fio banka, a.s.", 8},
    {"2060", "Citfin, spořitelní družstvo", 1},
    {"2070", "TRINITY BANK a.s.", 1},
    {"2100", "Hypoteční banka, a.s.", 1},
    {"2220", "Artesa, spořitelní družstvo", 1},
    {"2250", "Banka CREDITAS a.s.", 2},
    {"2260", "NEY spořitelní družstvo", 1},
    {"2600", "Citibank Europe plc, organizační složka", 1},
    {"2700", "UniCredit Bank Czech Republic and Slovakia, a.s.", 6},
    {"3030", "Air Bank a.s.", 5},
    {"3050", "BNP Paribas Personal Finance SA, odštěpný závod", 1},
    {"3060", "PKO BP S.A., Czech Branch", 1},
    {"3500", "ING Bank N.V.", 1},
    {"4000", "Max banka a.s.", 1},
    {"4300", "Národní rozvojová banka, a.s.", 1},
    {"5500", "Raiffeisenbank a.s.", 9},
    {"5800", "J&T BANKA, a.s.", 2},
    {"6000", "PPF banka a.s.", 1},
    {"6100", "Equa bank a.s.", 9},
    {"6200", "COMMERZBANK Aktiengesellschaft, pobočka Praha", 1},
    {"6210", "mBank S.A., organizační složka", 4},
    {"6300", "BNP Paribas S.A., pobočka Česká republika", 1},
    {"6700", "Všeobecná úverová banka a.s., pobočka Praha", 1},
    {"7910", "Deutsche Bank AG Filiale Prag, organizační složka", 1},
    {"7950", "Raiffeisen stavební spořitelna a.s.", 1},
    {"7960", "ČSOB Stavební spořitelna, a.s.", 1},
    {"7970", "MONETA Stavební Spořitelna, a.s.", 1},
    {"7990", "Modrá pyramida stavební spořitelna, a.s.", 1},
    {"8040", "Oberbank AG pobočka Česká republika", 1},
    {"8060", "Stavební spořitelna České spořitelny, a.s.", 1},
    {"8090", "Česká exportní banka, a.s.", 1},
    {"8150", "HSBC Continental Europe, Czech Republic", 1},
};

// Every four-digit code here also appears in kBanks, so looking one up finds a bank name; each
// Swift code is eight characters, within the 11-wide KodBanky column.
constexpr BankSwift kSwifts[] = {
    {"KOMBCZPP", "0100"}, {"CEKOCZPP", "0300"}, {"GIBACZPX", "0800"}, {"FIOBCZPP", "2010"},
    {"BACXCZPP", "2700"}, {"AIRACZPP", "3030"}, {"RZBCCZPP", "5500"}, {"EQBKCZPP", "6100"},
};

// 48 towns; each post code is kept with its town, so a company address drawn from one entry has a
// matching town and post code.
constexpr Town kTowns[] = {
    {"Praha", "110 00"},
    {"Brno", "602 00"},
    {"Ostrava", "702 00"},
    {"Plzeň", "301 00"},
    {"Liberec", "460 01"},
    {"Olomouc", "779 00"},
    {"České Budějovice", "370 01"},
    {"Hradec Králové", "500 02"},
    {"Ústí nad Labem", "400 01"},
    {"Pardubice", "530 02"},
    {"Zlín", "760 01"},
    {"Kladno", "272 01"},
    {"Jihlava", "586 01"},
    {"Karlovy Vary", "360 01"},
    {"Tábor", "390 01"},
    {"Znojmo", "669 02"},
    {"Kolín", "280 02"},
    {"Cheb", "350 02"},
    {"Písek", "397 01"},
    {"Trutnov", "541 01"},
    {"Kroměříž", "767 01"},
    {"Třebíč", "674 01"},
    {"Příbram", "261 01"},
    {"Prostějov", "796 01"},
    {"Přerov", "750 02"},
    {"Teplice", "415 01"},
    {"Děčín", "405 02"},
    {"Most", "434 01"},
    {"Chomutov", "430 01"},
    {"Opava", "746 01"},
    {"Frýdek-Místek", "738 01"},
    {"Mladá Boleslav", "293 01"},
    {"Havlíčkův Brod", "580 01"},
    {"Žďár nad Sázavou", "591 01"},
    {"Šumperk", "787 01"},
    {"Vsetín", "755 01"},
    {"Uherské Hradiště", "686 01"},
    {"Břeclav", "690 02"},
    {"Hodonín", "695 01"},
    {"Strakonice", "386 01"},
    {"Klatovy", "339 01"},
    {"Litoměřice", "412 01"},
    {"Česká Lípa", "470 01"},
    {"Jablonec nad Nisou", "466 01"},
    {"Náchod", "547 01"},
    {"Chrudim", "537 01"},
    {"Kutná Hora", "284 01"},
    {"Benešov", "256 01"},
};

// 56 surnames, used for a firm's owner in several name shapes and, after a trade, in the agenda's
// own company name.
constexpr std::string_view kSurnames[] = {
    "Novák",   "Svoboda", "Novotný",  "Dvořák",   "Černý",   "Procházka", "Kučera", "Veselý",
    "Horák",   "Němec",   "Marek",    "Pospíšil", "Pokorný", "Hájek",     "Král",   "Jelínek",
    "Růžička", "Beneš",   "Fiala",    "Sedláček", "Doležal", "Zeman",     "Kolář",  "Navrátil",
    "Čermák",  "Vaněk",   "Urban",    "Blažek",   "Kříž",    "Kovář",     "Bartoš", "Vlček",
    "Polák",   "Musil",   "Kopecký",  "Šimek",    "Konečný", "Malý",      "Holub",  "Štěpánek",
    "Kadlec",  "Dostál",  "Soukup",   "Šťastný",  "Mareš",   "Moravec",   "Sýkora", "Tichý",
    "Valenta", "Vávra",   "Matoušek", "Říha",     "Bureš",   "Ševčík",    "Žák",    "Hruška",
};

// 20 first names, put before a surname in the last firm-name shape.
constexpr std::string_view kFirstNames[] = {
    "Jan",      "Petr",     "Josef",  "Pavel",  "Jiří",    "Martin",    "Tomáš",
    "Jaroslav", "Miroslav", "Zdeněk", "Václav", "Michal",  "František", "Jakub",
    "Milan",    "Karel",    "Lukáš",  "David",  "Vojtěch", "Ondřej",
};

// 25 trades; the longest, 18 characters, with the longest surname and legal form makes a
// 42-character name, inside the 50-wide Nazev column.
constexpr std::string_view kTrades[] = {
    "Stavební firma",     "Truhlářství",    "Zámečnictví",  "Autoservis",  "Pekárna",
    "Elektroinstalace",   "Instalatérství", "Kovovýroba",   "Tiskárna",    "Účetní kancelář",
    "Advokátní kancelář", "Zahradnictví",   "Pneuservis",   "Kadeřnictví", "Cukrárna",
    "Řeznictví",          "Malířství",      "Klempířství",  "Doprava",     "Reality",
    "Projekce",           "Papírnictví",    "Květinářství", "Sklenářství", "Čalounictví",
};

// 14 branches; with the longest town and legal form they give the longest possible firm name, 45
// characters.
constexpr std::string_view kBranches[] = {
    "Stavby",   "Agro",    "Dřevo",   "Kovo",     "Elektro", "Textil",   "Strojírny",
    "Mlékárna", "Pivovar", "Sklárny", "Teplárna", "Vodárny", "Keramika", "Obchodní dům",
};

// Six legal forms; "v.o.s." is also added directly by the two-surname firm name, without a draw
// from this list.
constexpr std::string_view kLegalForms[] = {
    "s.r.o.", "spol. s r.o.", "a.s.", "v.o.s.", "k.s.", "družstvo",
};

// 18 streets; the company's street gets a drawn house number appended.
constexpr std::string_view kStreets[] = {
    "Hlavní",    "Nádražní", "Školní",     "Husova",    "Masarykova", "Komenského",
    "Palackého", "Riegrova", "Jiráskova",  "Smetanova", "Tyršova",    "Zahradní",
    "Polní",     "Lipová",   "Na Výsluní", "U Potoka",  "Dlouhá",     "Náměstí Míru",
};

}  // namespace

// The bank list feeds both PickBank's weighted draws and every row of the BANKY table.
std::span<const Bank> CzechBanks() { return kBanks; }
std::span<const BankSwift> BankSwifts() { return kSwifts; }
std::span<const Town> Towns() { return kTowns; }
std::span<const std::string_view> Surnames() { return kSurnames; }
std::span<const std::string_view> FirstNames() { return kFirstNames; }
std::span<const std::string_view> Trades() { return kTrades; }
std::span<const std::string_view> Branches() { return kBranches; }
std::span<const std::string_view> LegalForms() { return kLegalForms; }
std::span<const std::string_view> Streets() { return kStreets; }

}  // namespace sample
