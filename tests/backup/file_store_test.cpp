#include "data/backup/file_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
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
}

TEST_F(FileStoreTest, AnEmptyFolderListsNothing) {
    std::filesystem::create_directories(Native("prázdná"));
    EXPECT_EQ(store_.FileNames(Path("prázdná")), Names{});
    EXPECT_EQ(store_.FolderNames(Path("prázdná/")), Names{});
}

// A folder that cannot be listed is an error, never an empty list: a missing one, a file, and
// a link that leads round in a circle, which the system cannot follow even as root.
TEST_F(FileStoreTest, AListingThatFailsIsAnError) {
    Write("soubor.dat", "x");
    std::filesystem::create_directory_symlink(Native("kruh"), Native("kruh"));
    for (const char* folder : {"chybí", "chybí/", "soubor.dat", "kruh"}) {
        for (const auto& list : {&backup::FileStore::FileNames, &backup::FileStore::FolderNames}) {
            try {
                (store_.*list)(Path(folder));
                ADD_FAILURE() << folder << ": listed";
            } catch (const backup::FileError& error) {
                EXPECT_EQ(error.Path(), Path(folder));
                EXPECT_FALSE(error.SystemText().empty()) << folder;
            }
        }
    }
}

// "No" only when the system says nothing is there; when it cannot tell, an error.
TEST_F(FileStoreTest, ExistsIsFalseOnlyForNoSuchEntry) {
    Write("soubor.dat", "x");
    std::filesystem::create_symlink(Native("kruh"), Native("kruh"));
    for (const char* absent : {"chybí", "chybí/a.dat", "soubor.dat/a.dat"}) {
        EXPECT_FALSE(store_.FileExists(Path(absent))) << absent;
        EXPECT_FALSE(store_.FolderExists(Path(absent))) << absent;
    }
    for (const std::string& unknown : {std::string("kruh"), std::string(300, 'n')}) {
        EXPECT_THROW(store_.FileExists(Path(unknown)), backup::FileError) << unknown;
        EXPECT_THROW(store_.FolderExists(Path(unknown)), backup::FileError) << unknown;
    }
}

TEST_F(FileStoreTest, CreatesMissingParentsAndAcceptsAnExistingFolder) {
    const std::string path = Path("Zálohy/a/ž/");
    store_.CreateFolders(path);
    store_.CreateFolders(path);
    EXPECT_TRUE(std::filesystem::is_directory(Native("Zálohy/a/ž")));
}

TEST_F(FileStoreTest, CreateNewWritesANewFileAndRefusesAnExistingOne) {
    {
        const std::unique_ptr<backup::FileWriter> writer = store_.CreateNew(Path("nový.dat"));
        writer->Write("first ");
        writer->Write(std::string("\0piece", 6));
        writer->Flush();
    }
    EXPECT_EQ(Read("nový.dat"), std::string("first \0piece", 12));

    Write("starý.dat", "present");
    try {
        store_.CreateNew(Path("starý.dat"));
        ADD_FAILURE() << "an existing file was opened anew";
    } catch (const backup::FileError& error) {
        EXPECT_EQ(error.Path(), Path("starý.dat"));
    }
    EXPECT_EQ(Read("starý.dat"), "present");
}

TEST_F(FileStoreTest, ReadsInPiecesOfTheSizeAsked) {
    std::string bytes;
    for (int i = 0; i < 10000; ++i) bytes += static_cast<char>(i * 7 % 256);
    Write("data.dat", bytes);
    for (const std::size_t piece : {std::size_t{1000}, std::size_t{4096}, std::size_t{20000}}) {
        const std::unique_ptr<backup::FileReader> reader = store_.OpenRead(Path("data.dat"));
        std::string read;
        std::vector<char> buffer(piece);
        while (const std::size_t got = reader->Read(buffer.data(), piece)) {
            EXPECT_LE(got, piece);
            read.append(buffer.data(), got);
        }
        EXPECT_EQ(read, bytes) << piece;
        EXPECT_EQ(reader->Read(buffer.data(), piece), 0u) << piece;
    }
}

// The new content is written beside and renamed over; a leftover temporary file of an earlier
// run keeps its name and bytes, and nothing else is left beside.
TEST_F(FileStoreTest, WriteAllReplacesTheFileAndLeavesNothingBeside) {
    Write("složka/zaloha.ini", "old content, longer");
    Write("složka/zaloha.ini.1.tmp", "leftover");
    store_.WriteAll(Path("složka/zaloha.ini"), "new");
    EXPECT_EQ(Read("složka/zaloha.ini"), "new");
    EXPECT_EQ(Read("složka/zaloha.ini.1.tmp"), "leftover");
    EXPECT_EQ(Sorted(store_.FileNames(Path("složka"))), Sorted({"zaloha.ini", "zaloha.ini.1.tmp"}));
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
             [&] { store_.FileSize(missing); }, [&] { store_.Times(missing); },
             [&] { store_.OpenRead(missing); }, [&] { store_.CreateNew(missing); },
             [&] { store_.Append(missing, "x"); }}) {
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

TEST_F(FileStoreTest, RemovesAnEmptyFolderOnly) {
    Write("plná/a.dat", "x");
    std::filesystem::create_directories(Native("prázdná"));
    store_.RemoveEmptyFolderIfPossible(Path("plná/"));
    store_.RemoveEmptyFolderIfPossible(Path("prázdná/"));
    store_.RemoveEmptyFolderIfPossible(Path("chybí/"));
    EXPECT_EQ(Read("plná/a.dat"), "x");
    EXPECT_FALSE(Exists("prázdná"));
}

TEST_F(FileStoreTest, TellsTheFreeSpaceOfAnExistingFolderOnly) {
    EXPECT_GT(store_.FreeSpace(DataPath()), 0u);
    EXPECT_THROW(store_.FreeSpace(Path("chybí/")), backup::FileError);
}

}  // namespace
