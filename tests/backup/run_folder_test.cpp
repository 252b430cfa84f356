/*
 * Tests how a backup run's folder name is built and made: the date and time are formatted for a
 * file name, and code text is made fit for one. Planning only chooses a new name under the backups
 * folder; creating that folder is a separate call, and it refuses a folder that already exists or
 * cannot be made.
 */
#include "data/backup/run_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/backup/data_folder_fixture.h"
#include "text/ansi_text.h"

namespace {

// One fixed moment, so every planned name is known in advance; it formats as 2026-12-13 04.30.15.
const backup::DateTime kWhen{2026, 12, 13, 4, 30, 15};

TEST(RunFolderTest, FormatsTheDateAndTimeForAFileName) {
    EXPECT_EQ(backup::FormatDateTime(kWhen), "2026-12-13 04.30.15");
    // A single-digit month, day, minute or second is zero-padded, and the time uses dots, as in
    // 23.05.09.
    EXPECT_EQ(backup::FormatDateTime({2027, 1, 2, 23, 5, 9}), "2027-01-02 23.05.09");
}

TEST(RunFolderTest, NamesTheBackupsFolderInWindows1250) {
    EXPECT_EQ(backup::BackupsFolderName(), "Z\xE1lohy z\xE1m\xECny k\xF3\x64\xF9");
}

TEST(RunFolderTest, ReplacesWhatAFileNameCannotHold) {
    struct Case {
        std::string text;
        std::string safe;
    };
    // Each listed forbidden character and each control byte becomes one underscore, while letters
    // with diacritics, dots, blanks and parentheses stay as they are.
    const Case cases[] = {
        {"6100", "6100"},
        {text::Cz("Česká 1.0 (nová)"), text::Cz("Česká 1.0 (nová)")},
        {"a\\b/c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
        {std::string("tab\there\x01\x1F", 10), "tab_here__"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(backup::FileNameSafe(c.text), c.safe) << c.text;
}

class CreateRunFolderTest : public backup_test::DataFolderTest {};

// Each run is planned, then made, as the wizard does: the preview names the planned folder.
TEST_F(CreateRunFolderTest, MakesTheCzechFolderAndCountsRunsOfTheSameSecond) {
    backup::FileStore& files = backup::SystemFileStore();
    const auto planAndMake = [&](const std::string& oldCode, const std::string& newCode) {
        const std::string folder =
            backup::PlanRunFolder(files, DataPath(), kWhen, oldCode, newCode);
        backup::CreateRunFolder(files, folder);
        return folder;
    };
    // Three runs in the same second with the same codes get the plain name, then (2), then (3).
    const std::string first = planAndMake("6100", "5500");
    const std::string second = planAndMake("6100", "5500");
    const std::string third = planAndMake("6100", "5500");
    const std::string other = planAndMake("61/00", "55:0");
    // The trailing blank of the old code stays, which gives two blanks before za, while the
    // trailing dot of the new code becomes an underscore.
    const std::string dotted = planAndMake("6100 ", "5500.");

    const std::string parent = "Zálohy záměny kódů/2026-12-13 04.30.15 ";
    EXPECT_EQ(first, Path(parent + "6100 za 5500/"));
    EXPECT_EQ(second, Path(parent + "6100 za 5500 (2)/"));
    EXPECT_EQ(third, Path(parent + "6100 za 5500 (3)/"));
    EXPECT_EQ(other, Path(parent + "61_00 za 55_0/"));
    EXPECT_EQ(dotted, Path(parent + "6100  za 5500_/"));
    for (const std::string& folder : {first, second, third, other, dotted}) {
        EXPECT_TRUE(std::filesystem::is_directory(Native(Relative(folder)))) << folder;
    }
}

TEST_F(CreateRunFolderTest, NoNameEndsInADotOrABlank) {
    for (const char* newCode : {"5500.", "5500 ", "55. .", "."}) {
        const std::string base = backup::RunFolderBase(DataPath(), kWhen, "6100", newCode);
        ASSERT_FALSE(base.empty());
        EXPECT_NE(base.back(), '.') << newCode;
        EXPECT_NE(base.back(), ' ') << newCode;
    }
    // All three of the trailing dots and blanks in 55. . become underscores, not just the last
    // one.
    EXPECT_TRUE(backup::RunFolderBase(DataPath(), kWhen, "6100", "55. .").ends_with("za 55___"));
}

TEST_F(CreateRunFolderTest, NeverWritesIntoAFolderItDidNotMake) {
    backup::FileStore& files = backup::SystemFileStore();
    const std::string planned = backup::PlanRunFolder(files, DataPath(), kWhen, "1", "2");
    backup::CreateRunFolder(files, planned);
    // Creating the same planned folder again fails, so a run never shares a folder made earlier.
    EXPECT_THROW(backup::CreateRunFolder(files, planned), backup::FileError);
}

TEST_F(CreateRunFolderTest, ReportsAFolderThatCannotBeMade) {
    // A file already sits where the backups folder must go, so the run folder beneath it cannot be
    // made.
    Write("Zálohy záměny kódů", "a file where the folder should be");
    backup::FileStore& files = backup::SystemFileStore();
    const std::string planned = backup::PlanRunFolder(files, DataPath(), kWhen, "1", "2");
    EXPECT_THROW(backup::CreateRunFolder(files, planned), backup::FileError);
}

}  // namespace
