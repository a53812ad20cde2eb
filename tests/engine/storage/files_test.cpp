#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace Engine {
namespace {

using std::filesystem::filesystem_error;

class FilesTest : public testing::Test {
protected:
    Testing::TempFolder folder;
    Files::Path file = folder.Path() / "a.data";
};

TEST_F(FilesTest, WritingReplacesEveryByte) {
    const std::string large = std::string(100'000, 'x') + '\0' + "\r\n";
    for (const std::string& text : {large, std::string("short"), std::string()}) {
        Files::WriteText(file, text);
        EXPECT_EQ(Files::ReadText(file), text);
    }
}

TEST_F(FilesTest, OfTwoQuickWritesTheSecondIsListedAsNewer) {
    Files::CreateFolder(folder.Path() / "not/a/file");
    for (int i = 0; i < 10; ++i) {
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
    EXPECT_THROW(Files::WriteText("/dev/full", "x"), filesystem_error);
    EXPECT_THROW(Files::List(file), filesystem_error);
}

TEST_F(FilesTest, AFailedReplacementLeavesTheOldText) {
    Files::ReplaceText(file, "old");
    std::filesystem::create_symlink("/dev/full", folder.Path() / "a.data.tmp");
    EXPECT_THROW(Files::ReplaceText(file, "new"), filesystem_error);
    EXPECT_EQ(Files::ReadText(file), "old");
}

}  // namespace
}  // namespace Engine
