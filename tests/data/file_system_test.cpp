#include "data/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"

namespace {

using Names = std::vector<std::string>;

Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

class FileSystemTest : public ::testing::Test {
  protected:
    // Entries are made under their UTF-8 names, the way the system holds them; the functions under
    // test see them as Windows-1250.
    std::string Utf8Path(const std::string& utf8Name) const {
        return folder_.Path().string() + "/" + utf8Name;
    }
    std::string Path(const std::string& ansiName) const {
        return folder_.Path().string() + data::kPathSeparator + ansiName;
    }
    void MakeFile(const std::string& utf8Name, mode_t mode = 0644) {
        std::ofstream(Utf8Path(utf8Name)) << "x";
        ASSERT_EQ(chmod(Utf8Path(utf8Name).c_str(), mode), 0) << utf8Name;
    }
    void MakeFolder(const std::string& utf8Name, mode_t mode = 0755) {
        ASSERT_EQ(mkdir(Utf8Path(utf8Name).c_str(), 0755), 0) << utf8Name;
        ASSERT_EQ(chmod(Utf8Path(utf8Name).c_str(), mode), 0) << utf8Name;
    }

    test_support::TempFolder folder_;
};

TEST_F(FileSystemTest, ExistenceTellsFilesFromFolders) {
    MakeFile("file.txt");
    MakeFile("locked.dat", 0);
    MakeFolder("folder");
    MakeFolder("Účetní složka");
    MakeFile("Účetní složka/Přehled.ini");
    struct Case {
        std::string path;
        bool isFile;
        bool isFolder;
    };
    const Case cases[] = {
        {Path("file.txt"), true, false},
        {Path("locked.dat"), true, false},
        {Path("folder"), false, true},
        {folder_.Path().string(), false, true},
        {Path(text::Cz("Účetní složka")), false, true},
        {Path(text::Cz("Účetní složka") + data::kPathSeparator + text::Cz("Přehled.ini")), true,
         false},
        {Path(text::Cz("účetní složka")), false, false},
        {Path("missing"), false, false},
        {Path("missing") + data::kPathSeparator + "file.txt", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::FileExists(c.path), c.isFile) << c.path;
        EXPECT_EQ(data::DirectoryExists(c.path), c.isFolder) << c.path;
    }
}

TEST_F(FileSystemTest, ExaminingTellsNotFoundFromCannotTell) {
    MakeFile("file.txt");
    MakeFolder("folder");
    // A link to itself: the system answers "too many links", not "not found".
    ASSERT_EQ(symlink("loop", Utf8Path("loop").c_str()), 0);
    const std::string tooLong(300, 'x');
    struct Case {
        std::string path;
        data::PathKind kind;
    };
    const Case cases[] = {
        {Path("file.txt"), data::PathKind::File},
        {Path("folder"), data::PathKind::Folder},
        {Path("missing"), data::PathKind::NotFound},
        {Path("missing") + data::kPathSeparator + "file.txt", data::PathKind::NotFound},
        {Path("file.txt") + data::kPathSeparator + "NET.ACC", data::PathKind::NotFound},
        {Path("loop"), data::PathKind::Unknown},
        {Path("loop") + data::kPathSeparator + "NET.ACC", data::PathKind::Unknown},
        {Path(tooLong), data::PathKind::Unknown},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data::ExaminePath(c.path), c.kind) << c.path;
        EXPECT_EQ(data::FileMayExist(c.path),
                  c.kind == data::PathKind::File || c.kind == data::PathKind::Unknown)
            << c.path;
    }
}

TEST_F(FileSystemTest, DeleteRemovesFilesOnly) {
    MakeFile("NET.ACC");
    MakeFile("Síť.acc");
    MakeFolder("folder");

    data::DeleteFileIfPossible(Path("NET.ACC"));
    data::DeleteFileIfPossible(Path(text::Cz("Síť.acc")));
    data::DeleteFileIfPossible(Path("folder"));
    data::DeleteFileIfPossible(Path("missing"));

    EXPECT_FALSE(data::FileExists(Path("NET.ACC")));
    EXPECT_FALSE(data::FileExists(Path(text::Cz("Síť.acc"))));
    EXPECT_TRUE(data::DirectoryExists(Path("folder")));
}

class FindEntriesTest : public FileSystemTest {
  protected:
    void SetUp() override {
        FileSystemTest::SetUp();
        for (const char* name : {"Agenda.001", "AGENDA.002", "Agendax", "MyAgenda.1", ".Agenda.1",
                                 "Agenda.Účetnictví", "Agenda.A.B"}) {
            MakeFolder(name);
        }
        MakeFolder("Agenda.h", 0);
        MakeFile("agenda.x");
        MakeFile("Agenda.ro", 0);
    }
    void TearDown() override {
        // Lets the temporary folder be removed with its locked entry.
        chmod(Utf8Path("Agenda.h").c_str(), 0755);
    }
};

TEST_F(FindEntriesTest, MatchesTheLastComponentCaseInsensitively) {
    struct Case {
        std::string pattern;
        Names expected;
    };
    const std::string czech = text::Cz("Agenda.Účetnictví");
    const Case cases[] = {
        {"Agenda.*",
         {"Agenda.001", "AGENDA.002", "agenda.x", "Agenda.h", "Agenda.ro", czech, "Agenda.A.B"}},
        {"aGENDA.0?1", {"Agenda.001"}},
        {"?GENDA.00?", {"Agenda.001", "AGENDA.002"}},
        {"*.1", {"MyAgenda.1", ".Agenda.1"}},
        {".agenda.*", {".Agenda.1"}},
        {"*a.*b", {"Agenda.A.B"}},
        {text::Cz("agenda.ú*"), {czech}},
        {text::Cz("AGENDA.ÚČETNICTVÍ"), {czech}},
        {"Agenda.0", {}},
        {"Agenda.001?", {}},
        {"X*", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sorted(data::FindEntries(Path(c.pattern))), Sorted(c.expected)) << c.pattern;
    }
}

TEST_F(FindEntriesTest, ListsEveryEntryButTheDotFolders) {
    Names all = data::FindEntries(Path("*"));
    EXPECT_EQ(Sorted(all), Sorted({"Agenda.001", "AGENDA.002", "Agendax", "MyAgenda.1", ".Agenda.1",
                                   text::Cz("Agenda.Účetnictví"), "Agenda.A.B", "Agenda.h",
                                   "agenda.x", "Agenda.ro"}));
}

TEST_F(FindEntriesTest, CzechNameFoundIsTheFolderOnDisk) {
    Names found = data::FindEntries(Path(text::Cz("Agenda.Ú*")));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], text::Cz("Agenda.Účetnictví"));
    EXPECT_TRUE(data::DirectoryExists(Path(found[0])));
}

TEST_F(FindEntriesTest, MissingOrEmptyFolderGivesNothing) {
    MakeFolder("empty");
    EXPECT_TRUE(data::FindEntries(Path("missing") + data::kPathSeparator + "Agenda.*").empty());
    EXPECT_TRUE(data::FindEntries(Path("empty") + data::kPathSeparator + "*").empty());
    EXPECT_TRUE(data::FindEntries(Path("agenda.x") + data::kPathSeparator + "*").empty());
}

}  // namespace
