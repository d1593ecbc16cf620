#include "platform/safefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tinyfs.h"

using namespace motra;

namespace {

QByteArray Contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

TEST(SafeFile, SaveReplacesTheWholeFileAndLeavesNothingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tabelle.txt"));
    ASSERT_TRUE(SaveFileSafely(path, QByteArray("a much longer earlier content\r\n")));
    const QByteArray bytes("t/(s)\tx/(m)\ty/(m)\r\n\t\t\r\n", 24);
    ASSERT_TRUE(SaveFileSafely(path, bytes));
    EXPECT_EQ(Contents(path), bytes);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tabelle.txt")});
}

TEST(SafeFile, FailedSavesReportAndLeaveThingsAsTheyWere) {
    QTemporaryDir dir;
    EXPECT_FALSE(SaveFileSafely(dir.filePath(QStringLiteral("missing/x.txt")), "x"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    EXPECT_FALSE(SaveFileSafely(dir.filePath(QStringLiteral("folder")), "x"));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("folder")});
}

// The names in a folder, hidden ones included, as one text.
std::string Entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ').toStdString();
}

// A full disk, as a school's shared drive often is: the save fails and says so, the
// old file keeps every byte, and nothing new is left on the disk (no temporary file,
// no empty file under the new name).
TEST(SafeFile, AFullDiskKeepsTheOldFileAndLeavesNothing) {
    QTemporaryDir dir;
    motra::testing::TinyFileSystem disk(dir.path(), 64);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Reason().toStdString();
    const QString old = dir.filePath(QStringLiteral("alt.txt"));
    const QByteArray oldBytes("t/(s)\tx/(m)\ty/(m)\r\n0\t1\t2\r\n");
    ASSERT_TRUE(SaveFileSafely(old, oldBytes));
    ASSERT_TRUE(disk.Fill());
    const std::string before = Entries(dir.path());
    for (const qsizetype size : {qsizetype{10}, qsizetype{100000}}) {  // held in the buffer; written at once
        SCOPED_TRACE(size);
        const QByteArray bytes(size, '7');
        EXPECT_FALSE(SaveFileSafely(old, bytes));
        EXPECT_EQ(Contents(old), oldBytes);
        EXPECT_FALSE(SaveFileSafely(dir.filePath(QStringLiteral("neu.txt")), bytes));
        EXPECT_EQ(Entries(dir.path()), before);
    }
}

// Each step of a save failing in turn, as a disk that fills up at that moment would
// make it fail: the same outcome at every step.
TEST(SafeFile, AFailureAtAnyStepKeepsTheOldFileAndLeavesNothing) {
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("alt.txt"));
    const QByteArray oldBytes("0\t1\t2\r\n");
    ASSERT_TRUE(SaveFileSafely(old, oldBytes));
    const std::string before = Entries(dir.path());
    for (const SaveStep step : {SaveStep::Open, SaveStep::Write, SaveStep::Flush, SaveStep::Sync, SaveStep::Commit}) {
        SCOPED_TRACE(static_cast<int>(step));
        std::vector<SaveStep> asked;
        SetSaveFault([&](SaveStep s) {
            asked.push_back(s);
            return s == step;
        });
        EXPECT_FALSE(SaveFileSafely(old, QByteArray(100, '7')));
        EXPECT_EQ(asked.back(), step);  // nothing after the failed step
        EXPECT_FALSE(SaveFileSafely(dir.filePath(QStringLiteral("neu.txt")), QByteArray(100, '7')));
        SetSaveFault(nullptr);
        EXPECT_EQ(Contents(old), oldBytes);
        EXPECT_EQ(Entries(dir.path()), before);
    }
    ASSERT_TRUE(SaveFileSafely(old, "neu"));
    EXPECT_EQ(Contents(old), QByteArray("neu"));
}

TEST(SafeFile, ReadFileHeadIsBounded) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    ASSERT_TRUE(SaveFileSafely(path, QByteArray("0123456789")));
    const struct {
        qint64 max;
        const char* bytes;
        bool truncated;
    } cases[] = {{100, "0123456789", false}, {10, "0123456789", false}, {9, "012345678", true}, {0, "", true}};
    for (const auto& c : cases) {
        const auto head = ReadFileHead(path, c.max);
        ASSERT_TRUE(head.has_value()) << c.max;
        EXPECT_EQ(head->bytes, QByteArray(c.bytes)) << c.max;
        EXPECT_EQ(head->truncated, c.truncated) << c.max;
    }
    EXPECT_FALSE(ReadFileHead(dir.filePath(QStringLiteral("vanished.txt")), 100).has_value());
    EXPECT_FALSE(ReadFileHead(dir.path(), 100).has_value());
    const QString empty = dir.filePath(QStringLiteral("empty.txt"));
    ASSERT_TRUE(SaveFileSafely(empty, QByteArray()));
    ASSERT_TRUE(ReadFileHead(empty, 100).has_value());
    EXPECT_TRUE(ReadFileHead(empty, 100)->bytes.isEmpty());
}

}  // namespace
