/*
 * Checks the file functions against a real temporary folder: whole writes, replacement by way of a
 * draft renamed into place, appends, and reads of files that may be too large, linked, leased or
 * no files at all. The system itself provides the failures, through size limits, planted links,
 * named pipes and devices, and they are expected as filesystem_error. The fixture names one file
 * without creating it, so a test starts with nothing at that path. Several tests list the folder
 * at the end to prove that no draft stayed behind.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

#include "support/temp_folder.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using std::filesystem::filesystem_error;

/// Runs `work` under a limit on the size of files, which cuts writes short as a full disk does.
template <class Work>
void WithFilesCutAt(rlim_t bytes, Work work) {
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &original), 0);
    // Copying keeps the hard limit, so the soft one can be raised back to its old value without
    // privileges.
    rlimit small = original;
    small.rlim_cur = bytes;
    // By default SIGXFSZ ends the process; ignored, it leaves the write to fail with EFBIG, an
    // error that the code under test can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    work();
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);
}

class FilesTest : public testing::Test {
protected:
    Testing::TempFolder folder;
    Files::Path file = folder.Path() / "a.data";
};

TEST_F(FilesTest, WritingReplacesEveryByte) {
    std::string large(100'000, 'x');
    // The length is given because the text begins with a null byte, at which a plain C string
    // would end.
    large.append("\0\r\n", 3);
    // From longest to shortest, so that bytes left over from the previous write would show up in
    // the next read.
    for (const std::string& text : {large, std::string("short"), std::string()}) {
        Files::WriteText(file, text);
        EXPECT_EQ(Files::ReadText(file), text);
    }
}

TEST_F(FilesTest, OfTwoQuickWritesTheSecondIsListedAsNewer) {
    Files::CreateFolder(folder.Path() / "not/a/file");
    for (int i = 0; i < 10; ++i) {
        // The writes alternate between two names, so each has to overtake the other file. On equal
        // times max gives the entry listed first, which in a fixed listing order is wrong for one
        // of the names.
        const Files::Path written = folder.Path() / std::to_string(i % 2);
        Files::WriteText(written, "");
        const auto entries = Files::List(folder.Path());
        ASSERT_EQ(entries.size(), std::min(i + 1, 2));
        EXPECT_EQ(std::ranges::max(entries, {}, &Files::Entry::lastWriteTime).path, written);
    }
}

TEST_F(FilesTest, FailuresReachTheCaller) {
    EXPECT_THROW(Files::ReadText(file), filesystem_error);
    EXPECT_THROW(Files::ReadText(folder.Path()), filesystem_error);
    EXPECT_THROW(Files::WriteText(file / "below", "x"), filesystem_error);
    // Opening this device succeeds and writing to it fails for lack of space, so the error must
    // come from the write itself.
    EXPECT_THROW(Files::WriteText("/dev/full", "x"), filesystem_error);
    EXPECT_THROW(Files::List(file), filesystem_error);
}

TEST_F(FilesTest, AFailedReplacementLeavesTheOldTextAndNoDraft) {
    Files::ReplaceText(file, "old");
    WithFilesCutAt(100, [&] {
        EXPECT_THROW(Files::ReplaceText(file, std::string(1000, 'x')), filesystem_error);
    });
    EXPECT_EQ(Files::ReadText(file), "old");
    EXPECT_EQ(Files::List(folder.Path()).size(), 1U);
}

TEST_F(FilesTest, NoLinkIsWrittenThroughAndLeftoverDraftsAreCleared) {
    const Files::Path victim = folder.Path() / "victim";
    const Files::Path link = folder.Path() / "link";
    Files::WriteText(victim, "untouched");
    for (const Files::Path& planted : {file, Files::Path(file) += ".tmp", link}) {
        std::filesystem::create_symlink(victim, planted);
    }
    // Left by killed processes, one of them before the clock was set back.
    for (const auto& [name, age] :
         {std::pair(".1a2b3c.tmp", 2min), std::pair(".4d5e6f.tmp", -60min)}) {
        const Files::Path killedDraft = Files::Path(file) += name;
        Files::WriteText(killedDraft, "left by a killed process");
        // A negative age puts the second draft an hour into the future, where a check for old
        // files alone would miss it.
        Files::SetLastWriteTime(killedDraft, Files::Time::clock::now() - age);
    }
    // The replacement takes the place of the link at this path, whereas WriteText below refuses a
    // link outright.
    Files::ReplaceText(file, "new");
    EXPECT_THROW(Files::WriteText(link, "new"), filesystem_error);

    EXPECT_EQ(Files::ReadText(victim), "untouched");
    EXPECT_FALSE(std::filesystem::is_symlink(file));
    EXPECT_EQ(Files::ReadText(file), "new");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("a.data", "link", "victim"));
}

TEST_F(FilesTest, AnotherWritersDraftIsLeftForItToRename) {
    // Made by a writer that has not yet renamed it into place.
    const Files::Path theirs = Files::Path(file) += ".x1y2z3.tmp";
    // Just written, this draft differs from the leftovers above by its age; were it cleared, the
    // rename below would throw.
    Files::WriteText(theirs, "theirs");
    Files::ReplaceText(file, "mine");
    std::filesystem::rename(theirs, file);
    EXPECT_EQ(Files::ReadText(file), "theirs");
}

TEST_F(FilesTest, TwoWritersOfOneFileBothSucceed) {
    std::atomic<int> failures = 0;
    const auto writer = [&](const std::string& text) {
        for (int i = 0; i < 200; ++i) {
            try {
                Files::ReplaceText(file, text);
            } catch (const filesystem_error&) {
                ++failures;
            }
        }
    };
    {
        // The threads join as this block ends, so the checks after it see finished work. An
        // exception that left a thread would end the process, which is why the writer counts
        // failures instead.
        std::jthread first(writer, "first");
        std::jthread second(writer, "second");
    }
    EXPECT_EQ(failures, 0);
    EXPECT_THAT(Files::ReadText(file), testing::AnyOf("first", "second"));
    EXPECT_THAT(Files::List(folder.Path()), testing::SizeIs(1));
}

TEST_F(FilesTest, AFileOverTheLimitIsRefusedUnread) {
    Files::WriteText(file, "12345");
    EXPECT_EQ(Files::ReadText(file, 5), "12345");
    EXPECT_THROW(Files::ReadText(file, 4), filesystem_error);
    // The file grows to 1 TiB against a limit of 1 MiB, so the refusal has to come before the
    // content is loaded.
    std::filesystem::resize_file(file, std::uintmax_t{1} << 40);
    EXPECT_THROW(Files::ReadText(file, 1 << 20), filesystem_error);
}

TEST_F(FilesTest, AnOwnFileIsReadThroughALinkAndWhatIsNoRegularFileIsRefusedUnwaited) {
    Files::WriteText(file, "kept");
    std::filesystem::create_symlink(file, folder.Path() / "link");
    EXPECT_EQ(Files::ReadOwnText(folder.Path() / "link", 100), "kept");

    const Files::Path pipe = folder.Path() / "pipe";
    // A plain open of a pipe for reading waits until someone writes, so it would hang here, and
    // reading /dev/zero would not come to an end.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<const char*, Files::Path> refused[] = {
        {"a named pipe that nobody writes", pipe},
        {"a link to one", folder.Path() / "to pipe"},
        {"a link to a device", folder.Path() / "to device"},
        {"a folder", folder.Path()},
        {"a link that leads nowhere", folder.Path() / "nowhere"},
        {"nothing", folder.Path() / "absent"}};
    std::filesystem::create_symlink(pipe, folder.Path() / "to pipe");
    std::filesystem::create_symlink("/dev/zero", folder.Path() / "to device");
    std::filesystem::create_symlink(folder.Path() / "absent", folder.Path() / "nowhere");
    for (const auto& [what, path] : refused) {
        try {
            Files::ReadOwnText(path, 100);
            ADD_FAILURE() << what << " was read";
        } catch (const filesystem_error& failure) {
            EXPECT_FALSE(Files::LeftUnread(failure)) << what << ": " << failure.what();
        }
    }
}

TEST_F(FilesTest, AnOwnFileUnderAnotherProgramsLeaseIsReadOnceItIsLetGo) {
    Files::WriteText(file, "held");
    // The holder is told by a signal that someone waits; this one looks for that instead.
    const auto previousHandler = std::signal(SIGIO, SIG_IGN);
    const int held = ::open(file.c_str(), O_RDONLY);
    if (fcntl(held, F_SETLEASE, F_WRLCK) != 0) {
        // Saved at once, since the calls below may overwrite errno.
        const int refusal = errno;
        ::close(held);
        std::signal(SIGIO, previousHandler);
        GTEST_SKIP() << "this file system gives no lease: " << std::strerror(refusal);
    }
    // F_GETLEASE answers F_WRLCK until another open asks for the file. It then names the type to
    // fall back to, which ends the loop, and the lease is let go so that the read can go on.
    std::jthread holder([&] {
        while (fcntl(held, F_GETLEASE) == F_WRLCK) std::this_thread::sleep_for(1ms);
        fcntl(held, F_SETLEASE, F_UNLCK);
    });
    EXPECT_EQ(Files::ReadOwnText(file, 100), "held");
    holder.join();
    ::close(held);
    std::signal(SIGIO, previousHandler);
}

TEST_F(FilesTest, AnAppendGoesOnlyToARegularFileAndNeverWaits) {
    Files::AppendText(file, "a");
    Files::AppendText(file, "b");
    EXPECT_EQ(Files::ReadText(file), "ab");

    const Files::Path pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink(file, folder.Path() / "link");
    for (const Files::Path& refused : {pipe, folder.Path() / "link", folder.Path()}) {
        EXPECT_THROW(Files::AppendText(refused, "x"), filesystem_error) << refused;
    }
    // A pipe that someone reads is still no file.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    // With a reader present even a non-blocking open for writing succeeds, so the refusal must
    // rest on the kind of file.
    EXPECT_THROW(Files::AppendText(pipe, "x"), filesystem_error);
    ::close(reader);
    EXPECT_EQ(Files::ReadText(file), "ab");
}

TEST_F(FilesTest, AnAppendThatTheDiskCutsShortLeavesNoPartOfItsText) {
    Files::AppendText(file, "a line\n");
    // The disk takes the text's start and refuses the rest.
    std::string longLine(1000, 'x');
    longLine.push_back('\n');
    // Of the 1001 bytes, 93 fit after the 7 already there. They have to be taken back, or the next
    // line would be joined to them.
    WithFilesCutAt(100, [&] { EXPECT_THROW(Files::AppendText(file, longLine), filesystem_error); });
    Files::AppendText(file, "the next line\n");
    EXPECT_EQ(Files::ReadText(file), "a line\nthe next line\n");
}

}  // namespace
}  // namespace Engine
