#include "platform/PosixSavedInputsFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/SystemClock.h"

namespace fs = std::filesystem;

namespace velmira {
namespace {

// GoogleTest builds a new fixture object for each test, so root and what lies under it are never
// shared between tests.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to
        // a literal.
        char name[] = "/tmp/velmira-test-XXXXXX";
        // A fatal failure in SetUp keeps the test body from running; with root empty, its paths
        // would be relative and land in the working directory.
        ASSERT_NE(mkdtemp(name), nullptr);
        root = name;
    }
    void TearDown() override {
        // With an error code, remove_all reports a failed deletion through it instead of throwing,
        // so trouble in the clean-up does not fail a test.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // A file that cannot be opened gives an empty string, just as an empty file does, so a test
    // expecting an empty file checks its existence and size instead.
    static std::string Slurp(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before the next line runs. It overwrites an existing file, does not create a missing
    // folder and reports no error.
    static void Put(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
    // Every entry of a folder, to see that no temporary file was left behind.
    static std::vector<std::string> Entries(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        // Iteration order is unspecified, so the names are sorted to compare with a fixed list.
        // The order is by byte: "Velmira.txt" comes before "filler" because capitals sort first.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path root;
};

// The message of the failure a save of these texts raises; empty when it saves.
std::string SaveFailure(SavedInputsFile& file, std::string_view text1 = "45.5", std::string_view text2 = "-2.3") {
    return WriteSavedInputs(file, text1, text2).value_or(std::string());
}

TEST(SavedInputsPath, FollowsTheXdgConfigFolder) {
    EXPECT_EQ(SavedInputsPath("/x/conf", "/home/u"), "/x/conf/velmira/Velmira.txt");
    EXPECT_EQ(SavedInputsPath("/x/conf/", "/home/u"), "/x/conf/velmira/Velmira.txt");
    EXPECT_EQ(SavedInputsPath(nullptr, "/home/u"), "/home/u/.config/velmira/Velmira.txt");
    EXPECT_EQ(SavedInputsPath("", "/home/u"), "/home/u/.config/velmira/Velmira.txt");
    EXPECT_EQ(SavedInputsPath("relative", "/home/u"), "/home/u/.config/velmira/Velmira.txt");
    const std::string fallback = SavedInputsPath(nullptr, nullptr);
    EXPECT_EQ(fallback.front(), '/') << fallback;
    EXPECT_TRUE(fallback.ends_with("/.config/velmira/Velmira.txt")) << fallback;
    EXPECT_EQ(DialInputsPath("/x/conf/", "/home/u"), "/x/conf/velmira/Meridiana.txt");
    EXPECT_EQ(DialInputsPath(nullptr, "/home/u"), "/home/u/.config/velmira/Meridiana.txt");
}

using PosixFile = TempDir;

TEST_F(PosixFile, AMissingFileAndItsFolderAreCreatedEmpty) {
    // Neither conf nor conf/velmira exists yet, so the load has two levels of folder to create as
    // well as the file.
    PosixSavedInputsFile file((root / "conf/velmira/Velmira.txt").string());
    const SavedTexts texts = ReadSavedInputs(file);
    EXPECT_EQ(texts.Latitude, "");
    // Fatal on purpose: file_size throws when the file is missing.
    ASSERT_TRUE(fs::exists(root / "conf/velmira/Velmira.txt"));
    EXPECT_EQ(fs::file_size(root / "conf/velmira/Velmira.txt"), 0u);
    EXPECT_EQ(ReadSavedInputs(file).LongitudeDiff, "") << "a second load reads the empty file";
}

TEST_F(PosixFile, AFolderThatIsAFileMeansNothingIsReadOrCreated) {
    // Going through a regular file as if it were a folder fails with ENOTDIR, not ENOENT, so this
    // must not be taken for a first run with no file yet.
    Put(root / "velmira", "not a folder");
    PosixSavedInputsFile file((root / "velmira/Velmira.txt").string());
    EXPECT_EQ(file.Read().status, SavedInputsFile::ReadStatus::Failed);
    EXPECT_EQ(ReadSavedInputs(file).Latitude, "");
    EXPECT_EQ(Slurp(root / "velmira"), "not a folder");
}

TEST_F(PosixFile, APathThatIsAFolderIsAFailureNotAMissingFile) {
    // Opening a folder for reading can succeed on POSIX and fail only at the read, so a successful
    // open alone does not prove there is a file.
    fs::create_directories(root / "Velmira.txt");
    PosixSavedInputsFile file((root / "Velmira.txt").string());
    EXPECT_EQ(file.Read().status, SavedInputsFile::ReadStatus::Failed);
}

TEST_F(PosixFile, ASaveWritesExactlyTheLineAndReadsBack) {
    PosixSavedInputsFile file((root / "v/Velmira.txt").string());
    WriteSavedInputs(file, "45.5", "-2.3");
    EXPECT_EQ(Slurp(root / "v/Velmira.txt"), "\"45.5\",\"-2.3\"\r\n");
    // The comma and the line break would end a field or a line if the quotes did not protect them.
    // This is also a second save over an existing file, so nothing of the first line may remain.
    WriteSavedInputs(file, "41,9", "0\r\n5");
    const SavedTexts texts = ReadSavedInputs(file);
    EXPECT_EQ(texts.Latitude, "41,9");
    EXPECT_EQ(texts.LongitudeDiff, "0\r\n5");
    EXPECT_EQ(Entries(root / "v"), std::vector<std::string>{"Velmira.txt"});
}

// The longest texts a box holds are saved and read back whole, whatever
// their bytes; a longer file (here one of 1 MiB and a little, which a load
// once cut short at 1 MiB) is read not at all and left as it is.
TEST_F(PosixFile, WhatASaveWritesReadsBackWholeAndALongerFileIsNotRead) {
    const fs::path path = root / "Velmira.txt";
    PosixSavedInputsFile file(path.string());
    const std::string unit = "\"é\r\n4\"";
    std::string longest;
    while (longest.size() < kBoxTextLimit) longest += unit[longest.size() % unit.size()];
    ASSERT_EQ(SaveFailure(file, longest, longest), "");
    EXPECT_EQ(Slurp(path), EncodeSavedInputs(longest, longest));
    const LoadedInputs back = ReadSavedInputs(file);
    EXPECT_EQ(back.Latitude, longest);
    EXPECT_EQ(back.LongitudeDiff, longest);
    EXPECT_FALSE(back.Refusal.has_value());

    for (const std::size_t size : {kSavedFileLimit + 1, std::size_t{1} << 20, (std::size_t{1} << 20) + 10}) {
        SCOPED_TRACE(size);
        const std::string big = "\"" + std::string(size - 10, '5') + "\",\"0\"\r\n";
        ASSERT_EQ(big.size(), size - 2);
        Put(path, big + "\r\n");
        EXPECT_EQ(file.Read().status, SavedInputsFile::ReadStatus::TooLarge);
        const LoadedInputs loaded = ReadSavedInputs(file);
        EXPECT_EQ(loaded.Latitude, "");
        ASSERT_TRUE(loaded.Refusal.has_value());
        EXPECT_NE(loaded.Refusal->find(path.string()), std::string::npos) << *loaded.Refusal;
        EXPECT_EQ(Slurp(path), big + "\r\n");
    }
}

// A save that fails at any step names the file and the reason, leaves the
// earlier file whole and no temporary file behind.
TEST_F(PosixFile, AFailedSaveLeavesTheEarlierFileWhole) {
    struct Case {
        const char* what;
        PosixSavedInputsFile::Calls calls;
        const char* reason;
    };
    const Case cases[] = {
        {"disk full while writing",
         {[](int, const void*, size_t) -> ssize_t {
              errno = ENOSPC;
              return -1;
          },
          ::fsync, ::rename},
         "spazio esaurito sul disco"},
        {"a short write, then the disk is full",
         {[](int fd, const void* data, size_t) -> ssize_t {
              // Odd calls really write three bytes and even ones fail. The line for these texts
              // has 15 bytes, so the save must call again for the remaining 12 and meet the error
              // there; taking the short write for success would put a cut-off file in place.
              static int calls = 0;
              if (++calls % 2 == 1) return ::write(fd, data, 3);
              errno = ENOSPC;
              return -1;
          },
          ::fsync, ::rename},
         "spazio esaurito sul disco"},
        {"the flush to disk fails",
         {::write,
          [](int) {
              // All bytes are written by now, but a failed flush must still stop the save before
              // the rename, or data that may not be on disk would replace a good file.
              errno = EIO;
              return -1;
          },
          ::rename},
         "ingresso/uscita"},
        {"interrupted before the rename",
         {::write, ::fsync,
          [](const char*, const char*) {
              // This error has no wording of its own in the message, which gives its number and
              // symbolic name instead.
              errno = EINTR;
              return -1;
          }},
         "errore di sistema 4 (EINTR)"},
    };
    for (const Case& c : cases) {
        const fs::path path = root / "Velmira.txt";
        // Written anew for each case, so damage done by one failed save cannot show up as a
        // failure of the next.
        Put(path, "\"1\",\"2\"\r\n");
        PosixSavedInputsFile file(path.string(), c.calls);
        const std::string message = SaveFailure(file);
        EXPECT_NE(message.find(path.string()), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(Slurp(path), "\"1\",\"2\"\r\n") << c.what;
        EXPECT_EQ(Entries(root), std::vector<std::string>{"Velmira.txt"}) << c.what;
    }
}

// A link kept in the file's place, say into a synchronised folder, stays a
// link: the file it points to is the one replaced, from its own folder.
TEST_F(PosixFile, ASaveThroughASymbolicLinkReplacesTheFileItPointsTo) {
    struct Case {
        const char* what;
        std::string link;  // what the link holds
    };
    const Case cases[] = {
        {"a relative link", "../dotfiles/velmira.txt"},
        {"an absolute link", (root / "dotfiles/velmira.txt").string()},
        {"a link to a link", "../dotfiles/second"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root / "conf");
        fs::remove_all(root / "dotfiles");
        fs::create_directories(root / "conf");
        fs::create_directories(root / "dotfiles");
        Put(root / "dotfiles/velmira.txt", "\"1\",\"2\"\r\n");
        // This link is relative to dotfiles, not to conf. In the third case the path goes
        // conf/Velmira.txt, dotfiles/second, dotfiles/velmira.txt, and resolving the last step
        // from conf would wrongly give conf/velmira.txt.
        fs::create_symlink("velmira.txt", root / "dotfiles/second");
        fs::create_symlink(c.link, root / "conf/Velmira.txt");
        PosixSavedInputsFile file((root / "conf/Velmira.txt").string());
        EXPECT_EQ(ReadSavedInputs(file).LongitudeDiff, "2") << c.what;
        WriteSavedInputs(file, "45.5", "-2.3");
        // rename replaces a link itself and not what it points to, so renaming onto the path as
        // given would turn the link into a regular file and leave the target with the old texts.
        EXPECT_TRUE(fs::is_symlink(root / "conf/Velmira.txt")) << c.what;
        EXPECT_EQ(fs::read_symlink(root / "conf/Velmira.txt"), c.link) << c.what;
        EXPECT_TRUE(fs::is_symlink(root / "dotfiles/second")) << c.what;
        EXPECT_EQ(Slurp(root / "dotfiles/velmira.txt"), "\"45.5\",\"-2.3\"\r\n") << c.what;
        EXPECT_EQ(Entries(root / "conf"), std::vector<std::string>{"Velmira.txt"}) << c.what;
        EXPECT_EQ(Entries(root / "dotfiles"), (std::vector<std::string>{"second", "velmira.txt"})) << c.what;
    }
}

// A link that points to nothing: its target is created, by the load and by
// the save, in the target's folder when that folder exists.
TEST_F(PosixFile, ADanglingLinkHasItsTargetCreated) {
    fs::create_directories(root / "conf");
    fs::create_directories(root / "dotfiles");
    fs::create_symlink("../dotfiles/velmira.txt", root / "conf/Velmira.txt");
    PosixSavedInputsFile file((root / "conf/Velmira.txt").string());
    EXPECT_EQ(ReadSavedInputs(file).Latitude, "");
    ASSERT_TRUE(fs::is_regular_file(root / "dotfiles/velmira.txt")) << "created by the load";
    EXPECT_EQ(fs::file_size(root / "dotfiles/velmira.txt"), 0u);

    // The load has just created the target; removing it makes the link dangle again, so that the
    // save is tested from the same start.
    fs::remove(root / "dotfiles/velmira.txt");
    WriteSavedInputs(file, "45.5", "-2.3");
    EXPECT_TRUE(fs::is_symlink(root / "conf/Velmira.txt"));
    EXPECT_EQ(Slurp(root / "dotfiles/velmira.txt"), "\"45.5\",\"-2.3\"\r\n");

    // Here the target's folder is missing too. Unlike the missing folders of a plain path, it is
    // not created: the load gives empty texts and the save fails.
    fs::create_symlink(root / "gone/velmira.txt", root / "other");
    PosixSavedInputsFile lost((root / "other").string());
    EXPECT_EQ(ReadSavedInputs(lost).Latitude, "");
    EXPECT_NE(SaveFailure(lost).find("percorso inesistente"), std::string::npos);
    EXPECT_FALSE(fs::exists(root / "gone"));
}

// The file holds where the user lives: a private one stays private.
TEST_F(PosixFile, AnExistingFileKeepsItsPermissionsAndANewOneFollowsTheUmask) {
    const fs::path path = root / "Velmira.txt";
    PosixSavedInputsFile file(path.string());
    const auto mode = [&] {
        // If stat fails the result is 07777, which equals none of the modes expected below, so a
        // missing file fails the comparison.
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777u;
    };
    // With 0400 not even the owner may write the file, yet replacing it by rename needs write
    // permission on the folder alone. It stands last because Put could not reopen such a file for
    // another round, except as root.
    for (mode_t kept : {0600u, 0640u, 0664u, 0400u}) {
        Put(path, "\"1\",\"2\"\r\n");
        ASSERT_EQ(::chmod(path.c_str(), kept), 0);
        WriteSavedInputs(file, "45.5", "-2.3");
        EXPECT_EQ(mode(), kept) << std::oct << kept;
        EXPECT_EQ(Slurp(path), "\"45.5\",\"-2.3\"\r\n");
    }
    // umask can be read only by setting it, so this call is made to learn the old value, which is
    // restored after the loop.
    const mode_t previous = ::umask(022);
    for (mode_t mask : {077u, 022u, 002u}) {
        ::umask(mask);
        fs::remove(path);
        WriteSavedInputs(file, "45.5", "-2.3");
        // For the three masks this gives 0600, 0644 and 0664. The file was removed first, since an
        // existing one would pass on its own mode instead.
        EXPECT_EQ(mode(), 0666u & ~mask) << "saved, umask " << std::oct << mask;
        fs::remove(path);
        EXPECT_EQ(ReadSavedInputs(file).Latitude, "");
        EXPECT_EQ(mode(), 0666u & ~mask) << "created by the load, umask " << std::oct << mask;
    }
    ::umask(previous);
}

// A rewrite drops set-user-ID and set-group-ID, and keeps the owner and
// group of the file it replaces, through a link too (root saving into
// another user's folder must not make the file root's).
TEST_F(PosixFile, ARewriteKeepsOwnerAndGroupAndDropsSetIdBits) {
    const fs::path path = root / "Velmira.txt";
    PosixSavedInputsFile file(path.string());
    struct stat st {};
    for (mode_t before : {04755u, 02640u, 06600u, 01644u}) {
        Put(path, "\"1\",\"2\"\r\n");
        // chmod comes after Put because writing to a file can clear its set-ID bits.
        ASSERT_EQ(::chmod(path.c_str(), before), 0);
        EXPECT_EQ(SaveFailure(file), "");
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        // The mask 01777 removes the two set-ID bits and keeps the sticky one: 04755 becomes 0755,
        // 02640 becomes 0640, 06600 becomes 0600, and 01644 stays as it is.
        EXPECT_EQ(st.st_mode & 07777, before & 01777) << std::oct << before;
    }
    // The mode checks above have already run by this point; without root the test is still
    // reported as skipped, though a failure among them counts.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
    fs::create_directories(root / "home");
    Put(root / "home/velmira.txt", "\"1\",\"2\"\r\n");
    ASSERT_EQ(::chown((root / "home/velmira.txt").c_str(), 65534, 65534), 0);
    fs::create_symlink(root / "home/velmira.txt", root / "link");
    PosixSavedInputsFile linked((root / "link").string());
    EXPECT_EQ(SaveFailure(linked), "");
    ASSERT_EQ(::stat((root / "home/velmira.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(Slurp(root / "home/velmira.txt"), "\"45.5\",\"-2.3\"\r\n");
}

// A save killed before its rename leaves its hidden temporary file behind;
// the next save removes it, and nothing else: not a file of the user's own
// (whatever its name), not another program's file, not one that holds
// anything a save never writes, not the file of a save in progress (locked,
// or changed within the last minute).
TEST_F(PosixFile, ASaveRemovesTheTemporaryFilesOfEarlierSavesThatNeverEnded) {
    struct Case {
        const char* name;
        const char* content;
        bool old;
        bool locked;
        bool removed;
    };
    const Case cases[] = {
        {".Velmira.txt.velmira-tmp-aZ09xY", "\"0\"", true, false, true},
        {".Velmira.txt.velmira-tmp-Q1w2E3", "", true, false, true},
        {".Velmira.txt.velmira-tmp-Q1w2E3", "\"4\"\"5\",\"-2.3\"\r", true, false, true},
        {".Velmira.txt.velmira-tmp-aZ09xY", "\"0\"", false, false, false},
        {".Velmira.txt.velmira-tmp-aZ09xY", "\"0\"", true, true, false},
        {".Velmira.txt.velmira-tmp-aZ09xY", "my notes", true, false, false},
        {".Velmira.txt.velmira-tmp-aZ09xY", "\"1\",\"2\"\r\nmore", true, false, false},
        // The user's own files beside it, named as earlier versions named
        // their temporary files or not.
        {"Velmira.txt.backup", "\"0\"", true, false, false},
        {"Velmira.txt.old123", "\"0\"", true, false, false},
        {"Velmira.txt.aZ09xY", "\"0\"", true, false, false},
        {"Velmira.txt.bak", "\"0\"", true, false, false},
        {".Velmira.txt.velmira-tmp-aZ09x", "\"0\"", true, false, false},
        {".Velmira.txt.velmira-tmp-aZ09xYz", "\"0\"", true, false, false},
        {".Velmira.txt.velmira-tmp-a-09xY", "\"0\"", true, false, false},
        {"Velmira.txt.velmira-tmp-aZ09xY", "\"0\"", true, false, false},
        {".Other.txt.velmira-tmp-aZ09xY", "\"0\"", true, false, false},
    };
    const auto make = [&](const fs::path& file, const char* content, bool old) {
        Put(file, content);
        if (old) fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    const fs::path path = root / "Velmira.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.old ? " old" : " recent") + (c.locked ? " locked" : "") + " holding " +
                     c.content);
        fs::remove_all(root);
        fs::create_directories(root);
        Put(path, "\"1\",\"2\"\r\n");
        make(root / c.name, c.content, c.old);
        const int lock = c.locked ? ::open((root / c.name).c_str(), O_RDONLY | O_CLOEXEC) : -1;
        if (c.locked) {
            ASSERT_EQ(::flock(lock, LOCK_EX), 0);
        }
        PosixSavedInputsFile file(path.string());
        EXPECT_EQ(SaveFailure(file), "");
        if (lock >= 0) ::close(lock);
        EXPECT_EQ(fs::exists(root / c.name), !c.removed);
        EXPECT_EQ(Slurp(path), "\"45.5\",\"-2.3\"\r\n");
    }
    // Through a link into another folder: the user's files there are kept,
    // the program's own leftover beside the file it points to goes.
    fs::remove_all(root);
    fs::create_directories(root / "sync");
    Put(root / "sync/notes.txt", "");
    fs::create_symlink("sync/notes.txt", path);
    for (const char* mine : {"notes.txt.backup", "notes.txt.2025v2", "Velmira.txt.backup", "Velmira.txt.old123"}) {
        make(root / "sync" / mine, "\"0\"", true);
    }
    make(root / "Velmira.txt.old123", "\"0\"", true);
    make(root / "sync/.notes.txt.velmira-tmp-Abc123", "\"0\",", true);
    PosixSavedInputsFile linked(path.string());
    EXPECT_EQ(SaveFailure(linked), "");
    EXPECT_EQ(Entries(root / "sync"), (std::vector<std::string>{"Velmira.txt.backup", "Velmira.txt.old123", "notes.txt",
                                                                "notes.txt.2025v2", "notes.txt.backup"}));
    EXPECT_EQ(Entries(root), (std::vector<std::string>{"Velmira.txt", "Velmira.txt.old123", "sync"}));
    EXPECT_EQ(Slurp(root / "sync/notes.txt"), "\"45.5\",\"-2.3\"\r\n");
}

// Another file saved as safely (the dial window's inputs) knows its own
// leftovers by what its saves write, and leaves Velmira.txt's alone.
TEST_F(PosixFile, AnotherFilesLeftoversAreKnownByWhatItsSavesWrite) {
    const auto old = [&](const char* name, const char* content) {
        Put(root / name, content);
        fs::last_write_time(root / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
    };
    old(".Meridiana.txt.velmira-tmp-aZ09xY", "--lat=4");
    old(".Meridiana.txt.velmira-tmp-Q1w2E3", "\"0\"");
    old(".Velmira.txt.velmira-tmp-aZ09xY", "\"0\"");
    const auto dialContent = [](std::string_view bytes) { return bytes.starts_with("--lat"); };
    PosixSavedInputsFile file((root / "Meridiana.txt").string(), PosixSavedInputsFile::SystemCalls(), dialContent);
    EXPECT_EQ(file.Replace("--lat=45\n"), std::nullopt);
    EXPECT_EQ(Entries(root), (std::vector<std::string>{".Meridiana.txt.velmira-tmp-Q1w2E3",
                                                       ".Velmira.txt.velmira-tmp-aZ09xY", "Meridiana.txt"}));
    EXPECT_EQ(Slurp(root / "Meridiana.txt"), "--lat=45\n");
}

// A leftover's age is judged by the program's clock, handed in here: it is
// kept until a whole minute has passed since it last changed, and kept when
// the clock reads a time before that change.
TEST_F(PosixFile, ALeftoverGoesOnceAMinuteOldByTheProgramsClock) {
    struct Case {
        long long age;  // seconds from the leftover's last change to the clock's reading
        bool removed;
    };
    const Case cases[] = {{59, false}, {60, true}, {86400, true}, {-3600, false}};
    static long long clockSeconds = 0;
    PosixSavedInputsFile::Calls calls = PosixSavedInputsFile::SystemCalls();
    calls.readClock = [] { return ClockReading{clockSeconds, 999999999}; };
    constexpr long long kChanged = 1700000000;  // 2023-11-14 22:13:20 UTC
    const fs::path leftover = root / ".Velmira.txt.velmira-tmp-aZ09xY";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Put(leftover, "\"0\"");
        const timespec changed[2] = {{kChanged, 0}, {kChanged, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, leftover.c_str(), changed, 0), 0);
        clockSeconds = kChanged + c.age;
        PosixSavedInputsFile file((root / "Velmira.txt").string(), calls);
        EXPECT_EQ(SaveFailure(file), "");
        EXPECT_EQ(fs::exists(leftover), !c.removed);
        EXPECT_EQ(Slurp(root / "Velmira.txt"), "\"45.5\",\"-2.3\"\r\n");
    }
}

// A save's temporary file is hidden and named for the program, beside the
// file it replaces, also when that file's name is as long as a name may be.
TEST_F(PosixFile, ASavesTemporaryFileIsHiddenAndNamedForTheProgram) {
    std::string seen;
    static std::string* watched = nullptr;
    watched = &seen;
    PosixSavedInputsFile::Calls calls = PosixSavedInputsFile::SystemCalls();
    calls.rename = [](const char* from, const char* to) {
        *watched = from;
        return ::rename(from, to);
    };
    for (const std::string& base : {std::string("Velmira.txt"), std::string(255, 'v')}) {
        const fs::path path = root / base;
        PosixSavedInputsFile file(path.string(), calls);
        EXPECT_EQ(SaveFailure(file), "");
        const std::string name = fs::path(seen).filename();
        EXPECT_EQ(fs::path(seen).parent_path(), root);
        EXPECT_TRUE(name.starts_with("." + base.substr(0, 235) + ".velmira-tmp-")) << name;
        EXPECT_EQ(name.size(), std::min<std::size_t>(base.size() + 20, 255)) << name;
        EXPECT_EQ(Slurp(path), "\"45.5\",\"-2.3\"\r\n");
    }
}

// Something other than a regular file in the file's place: the load reads
// nothing at once and creates nothing, the save refuses and leaves it there.
TEST_F(PosixFile, OnlyARegularFileIsReadOrReplaced) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "non indica un file regolare"},
        {"a link to a FIFO",
         [&](const fs::path& p) {
             ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0644), 0);
             fs::create_symlink("fifo", p);
         },
         "non indica un file regolare"},
        {"a link to a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); },
         "non indica un file regolare"},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }, "cartella"},
    };
    // A load that blocks is ended by the alarm, which is then a failure.
    static volatile std::sig_atomic_t rang = 0;
    struct sigaction ring {};
    ring.sa_handler = [](int) { rang = 1; };  // no SA_RESTART: a blocked open returns EINTR
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGALRM, &ring, &previous), 0);
    for (const Case& c : cases) {
        fs::remove_all(root);
        fs::create_directories(root);
        const fs::path path = root / "Velmira.txt";
        c.make(path);
        const fs::file_type type = fs::symlink_status(path).type();
        PosixSavedInputsFile file(path.string());
        rang = 0;
        ::alarm(2);
        const SavedTexts texts = ReadSavedInputs(file);
        ::alarm(0);
        EXPECT_FALSE(rang) << c.what << ": the load blocked";
        EXPECT_EQ(texts.Latitude, "") << c.what;
        EXPECT_EQ(file.Read().status, SavedInputsFile::ReadStatus::Failed) << c.what;
        const std::string message = SaveFailure(file);
        EXPECT_NE(message.find(path.string()), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
        EXPECT_EQ(fs::symlink_status(path).type(), type) << c.what;
        for (const std::string& name : Entries(root)) EXPECT_EQ(name.find("velmira-tmp"), std::string::npos) << c.what;
    }
    ::sigaction(SIGALRM, &previous, nullptr);
}

TEST_F(PosixFile, AFolderThatIsReallyAFileMakesTheSaveFail) {
    Put(root / "velmira", "x");
    PosixSavedInputsFile file((root / "velmira/Velmira.txt").string());
    EXPECT_TRUE(WriteSavedInputs(file, "1", "2").has_value());
    // Like the load above, the save must not clear the obstacle out of its way to make room for a
    // folder.
    EXPECT_EQ(Slurp(root / "velmira"), "x");
}

TEST_F(PosixFile, AFileSizeLimitMakesTheRealWriteFail) {
    const fs::path path = root / "Velmira.txt";
    Put(path, "\"1\",\"2\"\r\n");
    PosixSavedInputsFile file(path.string());
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // By default SIGXFSZ kills the process when a write passes the limit; ignored, it lets write
    // return EFBIG, which the save can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = old;
    // The 15-byte line cannot fit in 4 bytes. Only the soft limit is lowered, since an
    // unprivileged process could not raise the hard one again.
    tiny.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    const std::string message = SaveFailure(file);
    // Restored before the checks, because the limit holds for every regular file the process
    // writes, including redirected test output.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_NE(message.find("file troppo grande"), std::string::npos) << message;
    EXPECT_EQ(Slurp(path), "\"1\",\"2\"\r\n");
    EXPECT_EQ(Entries(root), std::vector<std::string>{"Velmira.txt"});
}

TEST_F(PosixFile, AFullDiskMakesTheSaveFail) {
    // A tiny file system of its own, filled up; needs the right to mount.
    const fs::path mountPoint = root / "small";
    fs::create_directories(mountPoint);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    // Unmounts however the body ends, a failed assertion included, and before TearDown, which
    // could not remove a folder still in use as a mount point. It holds a reference, so mountPoint
    // must be declared before it.
    struct Unmount {
        const fs::path& at;
        ~Unmount() { umount(at.c_str()); }
    } unmount{mountPoint};
    const fs::path path = mountPoint / "Velmira.txt";
    Put(path, "\"1\",\"2\"\r\n");
    {
        // The inner block closes the stream, so its buffered bytes have gone out and the space is
        // taken before the save starts.
        std::ofstream filler(mountPoint / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Up to 64 blocks of 4096 bytes make 256 KiB, far more than the 16 KiB available, so the
        // loop normally ends when the stream fails.
        for (int i = 0; i < 64 && filler; ++i) filler << block;
    }
    PosixSavedInputsFile file(path.string());
    // A text of 8192 characters needs more than one block, so a little room left over by the
    // filler cannot let the save succeed.
    const std::string message = SaveFailure(file, std::string(8192, '4'));
    EXPECT_NE(message.find("spazio esaurito"), std::string::npos) << message;
    EXPECT_EQ(Slurp(path), "\"1\",\"2\"\r\n");
    EXPECT_EQ(Entries(mountPoint), (std::vector<std::string>{"Velmira.txt", "filler"}));
}

TEST(SystemClock, GivesTheTimeOfDayInTheTwentyFourHourForm) {
    SystemClock clock;
    const std::string text = clock.TimeOfDayText();
    // The time itself cannot be foreseen, so its shape is tested: eight characters with colons
    // third and sixth, such as 09:05:07, which leaves no room for a missing leading zero or an
    // AM/PM mark.
    ASSERT_EQ(text.size(), 8u) << text;
    EXPECT_EQ(text[2], ':');
    EXPECT_EQ(text[5], ':');
    const LocalNow now = ReadLocalNow();
    EXPECT_TRUE(now.date.ok());
}

// Under a clock set far ahead (by libfaketime, in the ctest entries
// platform_clock_*), every reading gives the date and time that clock shows:
// also past 2262, where a 64-bit count of nanoseconds since 1970 ends.
TEST(SystemClock, ReadsTheDateAndTimeOfAFarYear) {
    const char* faked = std::getenv("VELMIRA_TEST_CLOCK");  // "YYYY-MM-DD HH:MM:SS" UTC, the clock frozen there
    if (faked == nullptr) GTEST_SKIP() << "runs under a faked clock (ctest -R platform_clock)";
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, sec = 0;
    ASSERT_EQ(std::sscanf(faked, "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &sec), 6) << faked;
    const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                           std::chrono::day{static_cast<unsigned>(d)}};
    const long long seconds =
        std::chrono::sys_days{date}.time_since_epoch().count() * 86400LL + h * 3600LL + mi * 60LL + sec;
    const std::string text = std::string(faked).substr(11);

    EXPECT_EQ(ReadSystemClock().seconds, seconds);
    const LocalNow now = ReadLocalNow();
    EXPECT_EQ(now.date, date);
    EXPECT_EQ(now.timeText, text);
    EXPECT_EQ(now.utcSeconds, seconds);
    SystemClock clock;
    EXPECT_EQ(clock.TimeOfDayText(), text);
    ZoneSystemClock zone("Etc/UTC");
    EXPECT_EQ(zone.TimeOfDayText(), text);
    EXPECT_EQ(zone.Year(), y);
    EXPECT_EQ(zone.Today(), (CalendarDay{y, mo, d}));
}

}  // namespace
}  // namespace velmira
