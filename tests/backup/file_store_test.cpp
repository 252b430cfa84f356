#include "data/backup/file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/backup/data_folder_fixture.h"
#include "text/ansi_text.h"

namespace {

using Names = std::vector<std::string>;

Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

class FileStoreTest : public backup_test::DataFolderTest {
  protected:
    backup::FileStore& store_ = backup::SystemFileStore();
};

TEST_F(FileStoreTest, ListsFilesAndFoldersApartUnderCzechNames) {
    Write("Účetní/Přehled.ini", "x");
    Write("Účetní/b.dat", "y");
    Write("Účetní/Složka/c.dat", "z");
    const std::string folder = Path("Účetní");
    EXPECT_EQ(Sorted(store_.FileNames(folder)), Sorted({text::Cz("Přehled.ini"), "b.dat"}));
    EXPECT_EQ(store_.FolderNames(folder), Names{text::Cz("Složka")});
    EXPECT_TRUE(store_.FileExists(Path("Účetní/Přehled.ini")));
    EXPECT_FALSE(store_.FileExists(folder));
    EXPECT_TRUE(store_.FolderExists(folder));
    EXPECT_FALSE(store_.FolderExists(Path("Účetní/b.dat")));
    EXPECT_TRUE(store_.FileNames(Path("chybí")).empty());
}

TEST_F(FileStoreTest, CreatesMissingParentsAndAcceptsAnExistingFolder) {
    const std::string path = Path("Zálohy/a/ž/");
    store_.CreateFolders(path);
    store_.CreateFolders(path);
    EXPECT_TRUE(std::filesystem::is_directory(Native("Zálohy/a/ž")));
}

TEST_F(FileStoreTest, WritesReplacesAppendsAndReads) {
    const std::string path = Path("soubor.txt");
    store_.WriteAll(path, "first, longer text");
    store_.WriteAll(path, std::string("a\0b", 3));
    store_.Append(path, "cd");
    store_.Append(Path("nový.txt"), "new");
    EXPECT_EQ(store_.ReadAll(path), std::string("a\0bcd", 5));
    EXPECT_EQ(store_.FileSize(path), 5u);
    EXPECT_EQ(Read("nový.txt"), "new");
}

TEST_F(FileStoreTest, SetsTheTimesItReads) {
    const std::string path = Path("časy.dat");
    store_.WriteAll(path, "x");
    backup::FileTimes times = store_.Times(path);
    times.accessed = 1000000000ull * 1000000000ull + 5;
    times.written = 999999999ull * 1000000000ull + 7;
    store_.SetTimes(path, times);
    EXPECT_EQ(store_.Times(path), times);
}

TEST_F(FileStoreTest, RenameMovesButNeverReplaces) {
    Write("a.dat", "a");
    Write("b.dat", "b");
    Write("sub/x", "");
    store_.Rename(Path("a.dat"), Path("sub/č.dat"));
    EXPECT_FALSE(Exists("a.dat"));
    EXPECT_EQ(Read("sub/č.dat"), "a");

    try {
        store_.Rename(Path("b.dat"), Path("sub/č.dat"));
        ADD_FAILURE() << "an existing target was replaced";
    } catch (const backup::FileError& error) {
        EXPECT_EQ(error.Path(), Path("sub/č.dat"));
        EXPECT_FALSE(error.SystemText().empty());
    }
    EXPECT_EQ(Read("b.dat"), "b");
    EXPECT_EQ(Read("sub/č.dat"), "a");
}

TEST_F(FileStoreTest, FailuresNameThePathAndTheSystemsReason) {
    const std::string missing = Path("chybí/soubor.dat");
    for (const auto& step : std::vector<std::function<void()>>{
             [&] { store_.ReadAll(missing); }, [&] { store_.WriteAll(missing, "x"); },
             [&] { store_.FileSize(missing); }, [&] { store_.Times(missing); }}) {
        try {
            step();
            ADD_FAILURE() << "no error";
        } catch (const backup::FileError& error) {
            EXPECT_EQ(error.Path(), missing);
            EXPECT_EQ(error.SystemText(), "No such file or directory");
            EXPECT_EQ(std::string(error.what()), missing + ": No such file or directory");
        }
    }
}

TEST_F(FileStoreTest, RemovesAFileWhereItCan) {
    Write("a.tmp", "x");
    store_.RemoveFileIfPossible(Path("a.tmp"));
    store_.RemoveFileIfPossible(Path("a.tmp"));
    EXPECT_FALSE(Exists("a.tmp"));
}

TEST_F(FileStoreTest, TellsTheFreeSpaceOfAnExistingFolderOnly) {
    EXPECT_GT(store_.FreeSpace(DataPath()), 0u);
    EXPECT_THROW(store_.FreeSpace(Path("chybí/")), backup::FileError);
}

}  // namespace
