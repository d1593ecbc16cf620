#include "platform/safefile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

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
