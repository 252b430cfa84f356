#include <gtest/gtest.h>

#include <vector>

#include "tools/sample_data/sample_agenda.h"

namespace {

using sample::Account;

struct MergeCase {
    const char* what;
    std::vector<Account> accounts;
    std::size_t duplicates;
};

const MergeCase kCases[] = {
    {"same account at the old and the new code",
     {{0, 1, "19-123", "6100"}, {0, 1, "19-123", "5500"}},
     1},
    {"old code typed with blanks and in lower case",
     {{0, 1, "123", " 6100 "}, {0, 1, "123", "5500"}, {0, 1, "123", "6100"}},
     2},
    {"new code stored with a blank stays apart",
     {{0, 1, "123", "6100"}, {0, 1, "123", " 5500"}},
     0},
    {"codes differing in case are one", {{0, 1, "123", "gibaczpx"}, {0, 1, "123", "GIBACZPX"}}, 1},
    {"other partner", {{0, 1, "123", "6100"}, {0, 2, "123", "5500"}}, 0},
    {"other kinds never count",
     {{0, 1, "123", "5500"}, {1, 1, "123", "6100"}, {2, 1, "123", "5500"}},
     0},
    {"a trailing blank is not stored", {{0, 1, "123", "6100"}, {0, 1, "123", "5500 "}}, 1},
    {"three equal rows", {{0, 1, "123", "0800"}, {0, 1, "123", "0800"}, {0, 1, "123", "0800"}}, 2},
    {"other accounts", {{0, 1, "123", "6100"}, {0, 1, "124", "5500"}}, 0},
};

TEST(DuplicatesAfterMerge, CountsWhatTheRemovalDeletes) {
    for (const MergeCase& c : kCases) {
        EXPECT_EQ(sample::DuplicatesAfterMerge(c.accounts, "6100", "5500"), c.duplicates) << c.what;
    }
}

TEST(MakeAgenda, FirstFirmHoldsAnAccountAtBothMergedCodes) {
    for (int firms : {1, 2, 50}) {
        sample::Agenda agenda = sample::MakeAgenda(11, firms);
        ASSERT_EQ(agenda.firms.size(), static_cast<std::size_t>(firms));
        std::vector<Account> firstFirm;
        for (const Account& account : agenda.accounts) {
            if (account.partner == 1) firstFirm.push_back(account);
        }
        bool paired = false;
        for (const Account& a : firstFirm) {
            for (const Account& b : firstFirm) {
                paired |= a.kind == 0 && b.kind == 0 && a.number == b.number &&
                          a.bankCode.find("6100") != std::string::npos &&
                          b.bankCode.find("5500") != std::string::npos;
            }
        }
        EXPECT_TRUE(paired) << firms << " firms";
    }
}

}  // namespace
