/*
 * Exercises the process-wide store behind File: one map of writable entries that own their bytes
 * and one of read-only entries that point at the caller's bytes. A name is meant to live in only
 * one of them, so adding or opening an entry of one kind drops the other. A File keeps its own
 * position and result and looks its entry up by name, so it has to cope with entries that vanish
 * or return. The last test runs two threads against the store to check its locking.
 */
#include "contsrv/files/DataFile.h"
#include "contsrv/files/File.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace ContSrv_vst_rack_qx;

namespace {

// Every test works below its own folder name of the process-wide store and empties it after.
class FileStoreTest : public ::testing::Test {
protected:
    // Each test starts as if an unrelated call had just failed: a failure of the store must
    // still give its own code.
    void SetUp() override { errno = EISDIR; }
    void TearDown() override { File::remove("/store/*"); }

    // Reads an entry back through a separate opening, so the position of the File under test does
    // not move. A missing entry gives an empty string.
    static std::string contents(const char* name) {
        DataFile file(name, OpenMode_Read);
        std::string bytes(file.getSize(), '\0');
        file.fread(bytes.data(), bytes.size(), ContSrvResult_BadFormat);
        return bytes;
    }
};

TEST_F(FileStoreTest, ReadOnlyEntriesReferToTheCallersBytes) {
    static char table[] = "preset bytes";
    // Only the first 5 bytes, "prese", are registered. The array has to outlive the entry, as the
    // store keeps just the pointer and length.
    ASSERT_TRUE(File::setFixedFile("/store/preset", table, 5));
    EXPECT_EQ(File::filesize("/store/preset"), 5u);

    File file("/store/preset", OpenMode_Read);
    ASSERT_TRUE(file.isOpen());
    EXPECT_TRUE(file.isFixed());
    // No copy: a change of the caller's bytes shows through the store.
    table[0] = 'P';
    char out[8] = {};
    // A short read delivers what is left and still stores a failure: 5 of 8 bytes arrive and the
    // result is 35.
    EXPECT_EQ(file.fread(out, 8, ContSrvResult_BadFormat), 5u);
    EXPECT_STREQ(out, "Prese");
    EXPECT_EQ(file.getResult(), 35u);
    EXPECT_EQ(errno, 0);

    EXPECT_EQ(file.fwrite("x", 1), 0u);
    EXPECT_EQ(file.getResult(), 61u);
    const unsigned int value = 7;
    // Words go through a different overload than bytes, and it has to refuse as well.
    EXPECT_EQ(file.fwrite(&value, 1), 0u);
    EXPECT_EQ(File::filesize("/store/preset"), 5u);
}

TEST_F(FileStoreTest, OpeningForWritingHidesAReadOnlyEntry) {
    static const char table[] = "fixed";
    // Both writing modes start from an empty writable entry; the read-only bytes are not copied
    // into it, even for read-write.
    for (unsigned int mode : {OpenMode_ReadWrite, OpenMode_Write}) {
        File::setFixedFile("/store/both", table, 5);
        File writer("/store/both", mode);
        ASSERT_TRUE(writer.isOpen());
        EXPECT_TRUE(writer.isEmptied());
        EXPECT_FALSE(writer.isFixed());
        EXPECT_EQ(File::filesize("/store/both"), 0u);
        File reader("/store/both", OpenMode_Read);
        EXPECT_FALSE(reader.isFixed());
        EXPECT_EQ(reader.getSize(), 0u);
        File::remove("/store/both");
    }
}

TEST_F(FileStoreTest, OpenModesCreateFindAndEmptyEntries) {
    File missing("/store/none", OpenMode_Read);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_EQ(missing.getResult(), 41u);
    // An unknown mode must not create an entry as a side effect.
    File invalid("/store/none", 7);
    EXPECT_FALSE(invalid.isOpen());
    EXPECT_FALSE(File::exists("/store/none"));

    File::setFile("/store/a", "abcdef", 6);
    {
        File keep("/store/a", OpenMode_ReadWrite);
        EXPECT_FALSE(keep.isEmptied());
        EXPECT_EQ(keep.getSize(), 6u);
        // Read-write starts at position 0 and overwrites in place, so the last four bytes survive.
        EXPECT_EQ(keep.fwrite("XY", 2), 2u);
    }
    EXPECT_EQ(contents("/store/a"), "XYcdef");
    {
        // Opening in write mode empties the entry at once, even when nothing is written
        // afterwards.
        File empty("/store/a", OpenMode_Write);
        EXPECT_TRUE(empty.isEmptied());
    }
    EXPECT_TRUE(File::exists("/store/a"));
    EXPECT_EQ(File::filesize("/store/a"), 0u);
}

TEST_F(FileStoreTest, SetFileKeepsAnExistingWritableEntry) {
    static const char fixedBytes[] = "fixed";
    File::setFile("/store/f", "old", 3);
    File::setFixedFile("/store/g", fixedBytes, 5);
    File::setFile("/store/g", "new", 3);
    EXPECT_EQ(contents("/store/g"), "new");
    // The name's read-only entry is dropped even when the writable one is kept.
    File::virtualFixedFiles()["/store/f"] = {reinterpret_cast<const unsigned char*>(fixedBytes), 5};
    File::setFile("/store/f", "newer", 5);
    EXPECT_EQ(contents("/store/f"), "old");
    EXPECT_EQ(File::virtualFixedFiles().count("/store/f"), 0u);
}

TEST_F(FileStoreTest, RemoveByNameOrPrefix) {
    static const char bytes[] = "x";
    File::setFile("/store/dir/a", bytes, 1);
    File::setFixedFile("/store/dir/b", bytes, 1);
    File::setFile("/store/dirt", bytes, 1);
    EXPECT_FALSE(File::remove(""));
    // The trailing star makes this a prefix match on "/store/dir/", slash included, so
    // "/store/dirt" stays. Both maps are searched.
    EXPECT_TRUE(File::remove("/store/dir/*"));
    EXPECT_FALSE(File::exists("/store/dir/a"));
    EXPECT_FALSE(File::exists("/store/dir/b"));
    EXPECT_TRUE(File::exists("/store/dirt"));
    // A prefix that matches nothing fails, whereas removing a single absent name succeeds.
    EXPECT_FALSE(File::remove("/store/dir/*"));
    EXPECT_TRUE(File::remove("/store/absent"));
}

TEST_F(FileStoreTest, RenameMovesWithinItsMapOnly) {
    static const char bytes[] = "ro";
    File::setFile("/store/w", "rw", 2);
    File::setFixedFile("/store/r", bytes, 2);
    // A rename never replaces an entry of the other kind: both directions fail and both entries
    // stay.
    EXPECT_FALSE(File::rename("/store/w", "/store/r"));
    EXPECT_FALSE(File::rename("/store/r", "/store/w"));
    EXPECT_FALSE(File::rename("/store/none", "/store/x"));
    EXPECT_TRUE(File::rename("/store/w", "/store/w2"));
    EXPECT_TRUE(File::rename("/store/r", "/store/r2"));
    EXPECT_EQ(contents("/store/w2"), "rw");
    // The same pointer shows that only the name moved and the bytes were not copied.
    EXPECT_EQ(File::virtualFixedFiles().at("/store/r2").first,
              reinterpret_cast<const unsigned char*>(bytes));
    EXPECT_FALSE(File::exists("/store/w"));
}

TEST_F(FileStoreTest, AFileWhoseEntryVanishedFailsSafely) {
    File::setFile("/store/gone", "abcd", 4);
    File file("/store/gone", OpenMode_ReadWrite);
    File::remove("/store/gone");
    char out[4];
    EXPECT_EQ(file.fread(out, 4, ContSrvResult_BadFormat), 0u);
    EXPECT_EQ(file.getResult(), 61u);
    // A write through the stale File must not bring the entry back.
    EXPECT_EQ(file.fwrite("x", 1), 0u);
    EXPECT_FALSE(File::exists("/store/gone"));
}

// A File keeps finding its entry by name: entries added beside it change nothing, and after its
// own entry left the store, by whatever way, it fails until an entry of that name is back.
TEST_F(FileStoreTest, AFileFollowsItsNameWhicheverWayItsEntryLeft) {
    static const char fixedBytes[] = "abcd";
    static const char newFixedBytes[] = "wxyz";
    // One way for an entry to leave the store and the matching way for it to return. The lambdas
    // capture nothing and so convert to plain function pointers; that is why the byte arrays they
    // use are static.
    struct Way {
        const char* what;
        bool fixed;
        void (*depart)();
        void (*comeBack)();
    };
    const auto writableBack = [] { File::setFile("/store/t", "wxyz", 4); };
    const auto fixedBack = [] { File::setFixedFile("/store/t", newFixedBytes, 4); };
    const Way ways[] = {
        {"removed", false, [] { File::remove("/store/t"); }, writableBack},
        {"removed by prefix", false, [] { File::remove("/store/*"); }, writableBack},
        {"renamed away", false, [] { File::rename("/store/t", "/store/u"); }, writableBack},
        {"hidden by a read-only entry", false,
         [] { File::setFixedFile("/store/t", fixedBytes, 4); }, writableBack},
        {"read-only, removed", true, [] { File::remove("/store/t"); }, fixedBack},
        {"read-only, renamed away", true, [] { File::rename("/store/t", "/store/u"); }, fixedBack},
        {"read-only, replaced by a writable entry", true,
         [] { File::setFile("/store/t", "abcd", 4); }, fixedBack},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        if (way.fixed)
            File::setFixedFile("/store/t", fixedBytes, 4);
        else
            File::setFile("/store/t", "abcd", 4);
        File file("/store/t", OpenMode_Read);
        // A File stays tied to the kind of entry it was opened on. In the last case a writable
        // entry has the same name, yet the reads fail until a read-only one is back.
        ASSERT_EQ(file.isFixed(), way.fixed);
        char out[2] = {};
        EXPECT_EQ(file.fread(out, 2, ContSrvResult_BadFormat), 2u);
        EXPECT_EQ(std::string(out, 2), "ab");
        File::setFile("/store/beside", "x", 1);
        File::setFile("/store/a-first", "y", 1);
        EXPECT_EQ(file.fread(out, 1, ContSrvResult_BadFormat), 1u);
        EXPECT_EQ(out[0], 'c');

        // Three bytes have been read by now. The failing read does not move the position, so the
        // read after the return takes byte 3.
        way.depart();
        EXPECT_EQ(file.fread(out, 1, ContSrvResult_BadFormat), 0u);
        EXPECT_EQ(file.getResult(), 61u);
        EXPECT_EQ(file.getSize(), 0u);

        way.comeBack();
        EXPECT_EQ(file.fread(out, 1, ContSrvResult_BadFormat), 1u);
        // 'z' comes from the new "wxyz"; a 'd' would mean the old bytes had survived. setFile
        // keeps an existing writable entry, so this also shows that setFixedFile really dropped
        // it.
        EXPECT_EQ(out[0], 'z');
        File::remove("/store/*");
    }
}

TEST_F(FileStoreTest, WritesGrowWithZerosAndValuesAreBigEndian) {
    File file("/store/w", OpenMode_Write);
    ASSERT_TRUE(file.fseek(0, 0));
    // The entry is still empty, so 0 is the only valid position.
    EXPECT_FALSE(file.fseek(3, 0));
    EXPECT_EQ(file.getResult(), 35u);
    const unsigned int values[] = {0x01020304, 0xA0B0C0D0};
    EXPECT_EQ(file.fwrite(values, 2), 2u);
    // Two words make 8 bytes. Starting at 6, the 4 bytes written replace the last two and extend
    // the entry to 10.
    ASSERT_TRUE(file.fseek(-2, 2));
    EXPECT_EQ(file.fwrite("\xEE\xEE\xEE\xEE", 4), 4u);
    EXPECT_EQ(file.getPosition(), 10u);
    EXPECT_EQ(contents("/store/w"), std::string("\x01\x02\x03\x04\xA0\xB0\xEE\xEE\xEE\xEE", 10));
    EXPECT_EQ(file.fwrite(values, 0), 0u);
    EXPECT_EQ(file.getResult(), 1u);
}

TEST_F(FileStoreTest, FseekRefusesPositionsOutsideTheEntry) {
    File::setFile("/store/s", "0123456789", 10);
    File file("/store/s", OpenMode_Read);
    ASSERT_TRUE(file.fseek(4, 0));
    // 4 + 6 = 10 is the end itself and is allowed; one byte further is not. Refused seeks leave
    // the position alone.
    EXPECT_TRUE(file.fseek(6, 1));
    EXPECT_FALSE(file.fseek(1, 1));
    EXPECT_FALSE(file.fseek(-11, 2));
    // Added to position 10 this would overflow 64 bits, so the range check must not rely on the
    // plain sum.
    EXPECT_FALSE(file.fseek(INT64_MAX, 1));
    EXPECT_FALSE(file.fseek(0, 3));
    EXPECT_EQ(file.getPosition(), 10u);
    EXPECT_EQ(errno, 0);
}

} // namespace

// The content server's request handling and its save/load thread use the store at once: every
// operation is whole, so neither thread ever sees the maps half changed.
TEST_F(FileStoreTest, TwoThreadsUseTheStoreAtOnce) {
    constexpr int rounds = 20000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        const std::string piece(64, 'w');
        for (int i = 0; i < rounds; ++i) {
            // 97 is not a multiple of 3, so over the rounds each name is sometimes removed and
            // sometimes left in place.
            const std::string name = "/store/load/" + std::to_string(i % 97);
            File file(name.c_str(), OpenMode_Write);
            file.fwrite(piece.data(), piece.size());
            if (i % 3 == 0) {
                File::remove(name.c_str());
            }
        }
        done = true;
    });
    while (!done) {
        for (int i = 0; i < 97; ++i) {
            const std::string name = "/store/load/" + std::to_string(i);
            const std::uint64_t size = File::filesize(name.c_str());
            // 0 stands for an entry that is absent or has just been emptied by the opening, 64 for
            // a complete write. Anything between would be a write seen half done.
            EXPECT_TRUE(size == 0 || size == 64) << size;
            File file(name.c_str(), OpenMode_Read);
            char byte = 0;
            // The writer may empty or remove the entry between the opening and the read, so the
            // byte counts only if it was really delivered.
            if (file.isOpen() && file.fread(&byte, 1, ContSrvResult_BadFormat) == 1) {
                EXPECT_EQ(byte, 'w');
            }
        }
        // Single operations lock for themselves, but walking the map directly needs the lock for
        // the whole loop, or the writer could invalidate the iterator. It is released at the end
        // of each pass, which lets the writer go on.
        File::StoreLock hold;
        for (auto const& [name, bytes] : File::virtualFiles()) {
            EXPECT_TRUE(bytes.empty() || bytes.size() == 64) << name;
        }
    }
    // Has to happen before done goes out of scope, because the thread uses it by reference;
    // destroying an unjoined thread would also end the process.
    writer.join();
}
