// The tape file under its lock: the first append makes the file with its header, a torn
// last record is cut before the next, a replacement by another program is followed, and
// programs appending at once never tear each other's records.
#include "platform/tape_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class TapeFile : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tvx-tape-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        path_ = {root_ + "/tavelox", root_ + "/tavelox/tape"};
    }
    void TearDown() override {
        platform::CloseTapeFile(lock_);
        fs::remove_all(root_);
    }
    bool Append(platform::TapeLock& lock, const std::string& record) {
        std::string reason;
        bool ok = platform::LockTapeFile(lock, path_, reason) &&
                  platform::AppendTapeRecord(lock, "H\n", record, reason);
        platform::UnlockTapeFile(lock);
        EXPECT_EQ(reason, "");
        return ok;
    }
    std::string Text() const {
        std::ifstream in(path_.File, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string root_;
    platform::StatePath path_;
    platform::TapeLock lock_;
};

TEST_F(TapeFile, TheFirstAppendMakesAPrivateFileWithItsHeader) {
    ASSERT_TRUE(Append(lock_, "a\n"));
    ASSERT_TRUE(Append(lock_, "b\n"));
    EXPECT_EQ(Text(), "H\na\nb\n");
    struct stat info {};
    ASSERT_EQ(stat(path_.File.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    ASSERT_EQ(stat(path_.Folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST_F(TapeFile, ATornLastRecordIsCutBeforeTheNextAppend) {
    fs::create_directories(path_.Folder);
    for (const char* torn : {"H\na\nhalf a rec", "half of the header"}) {
        std::ofstream(path_.File, std::ios::binary | std::ios::trunc) << torn;
        ASSERT_TRUE(Append(lock_, "b\n"));
        std::string expected = torn[0] == 'H' ? "H\na\nb\n" : "H\nb\n";
        EXPECT_EQ(Text(), expected) << torn;
    }
}

// A program that replaced the file (a rewrite, or setting it aside) leaves the descriptor of
// the others on the old file; their next append goes to the file at the path.
TEST_F(TapeFile, AnAppendAfterAnotherProgramReplacedTheFileGoesToTheNewOne) {
    ASSERT_TRUE(Append(lock_, "a\n"));
    std::string reason;
    ASSERT_TRUE(platform::SaveStateFile(path_, "H\nnew\n", reason)) << reason;
    ASSERT_TRUE(Append(lock_, "b\n"));
    EXPECT_EQ(Text(), "H\nnew\nb\n");
    fs::rename(path_.File, path_.File + ".bad");
    ASSERT_TRUE(Append(lock_, "c\n"));
    EXPECT_EQ(Text(), "H\nc\n");
}

TEST_F(TapeFile, AFolderInThePlaceOfTheFileIsAReason) {
    fs::create_directories(path_.File);
    std::string reason;
    EXPECT_FALSE(platform::LockTapeFile(lock_, path_, reason));
    EXPECT_NE(reason, "");
}

// Four processes append 250 records each, at once, some longer than a pipe's atomic write:
// every record arrives whole, and each process's records in its order.
TEST_F(TapeFile, ProcessesAppendingAtOnceKeepEveryRecordWhole) {
    constexpr int kProcesses = 4, kRecords = 250;
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            platform::TapeLock lock;
            for (int n = 0; n < kRecords; ++n) {
                std::string record = std::to_string(p) + " " + std::to_string(n) + " " +
                                     std::string(static_cast<std::size_t>(n % 7) * 1000, 'x') +
                                     "\n";
                std::string reason;
                if (!platform::LockTapeFile(lock, path_, reason) ||
                    !platform::AppendTapeRecord(lock, "H\n", record, reason)) {
                    _exit(1);
                }
                platform::UnlockTapeFile(lock);
            }
            _exit(0);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::istringstream lines(Text());
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, "H");
    std::map<int, int> next;
    int total = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int p = -1, n = -1;
        std::string tail;
        fields >> p >> n;
        std::getline(fields, tail);
        ASSERT_EQ(n, next[p]) << "process " << p;
        ASSERT_EQ(tail, " " + std::string(static_cast<std::size_t>(n % 7) * 1000, 'x'));
        ++next[p];
        ++total;
    }
    EXPECT_EQ(total, kProcesses * kRecords);
}

}  // namespace
