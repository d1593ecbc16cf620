// The desktop's opener as ShellOpen runs it: a stand-in xdg-open on PATH records how
// it was called and ends as the case needs.
#include "platform/shellopen.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

class ShellOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = qgetenv("PATH");
        ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("bin")));
    }
    void TearDown() override { qputenv("PATH", path_); }

    // An xdg-open that writes its argument count and arguments, one a line, into
    // "called", then runs `then` (a line of sh).
    void Opener(const QByteArray& then) {
        const QString script = dir_.filePath(QStringLiteral("bin/xdg-open"));
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + QFile::encodeName(dir_.filePath("called")) + "'\n" +
                then + "\n");
        f.close();
        ASSERT_TRUE(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", QFile::encodeName(dir_.filePath(QStringLiteral("bin"))) + ":/usr/bin:/bin");
    }
    QStringList Called() const {
        QFile f(dir_.filePath(QStringLiteral("called")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
        return lines;
    }

    QTemporaryDir dir_;
    QByteArray path_;
};

TEST_F(ShellOpenTest, TheTargetIsTheOpenersOneArgumentAndItsExitStatusCounts) {
    Opener("exit \"${EXIT:-0}\"");
    const QString odd = dir_.filePath(QStringLiteral("-Aus wertung; $(rm -rf x) 'a' \"b\".xlsx"));
    const struct {
        QString target;
        QString argument;
        const char* exit;
        bool opened;
    } cases[] = {
        {odd, odd, "0", true},
        {QStringLiteral("https://example.org/a?b=1&c=2"), QStringLiteral("https://example.org/a?b=1&c=2"), "0", true},
        {QStringLiteral("hilfe/index.html"), QDir::current().absoluteFilePath(QStringLiteral("hilfe/index.html")), "0",
         true},
        {odd, odd, "3", false},  // no program for it
        {odd, odd, "4", false},  // the program failed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target.toStdString() + " exit " + c.exit);
        qputenv("EXIT", c.exit);
        EXPECT_EQ(motra::ShellOpen(c.target), c.opened);
        EXPECT_EQ(Called(), (QStringList{QStringLiteral("1"), c.argument}));
    }
    qunsetenv("EXIT");
}

TEST_F(ShellOpenTest, NoOpenerMeansNotOpened) {
    qputenv("PATH", QFile::encodeName(dir_.filePath(QStringLiteral("bin"))));
    EXPECT_FALSE(motra::ShellOpen(dir_.filePath(QStringLiteral("mappe.xlsx"))));
}

// Where the opener waits for the program it started, it is still running when the
// wait ends: the target is being shown.
TEST_F(ShellOpenTest, AnOpenerStillRunningHasOpenedIt) {
    Opener("exec /bin/sleep 5");
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(motra::ShellOpen(dir_.filePath(QStringLiteral("mappe.xlsx"))));
    EXPECT_GE(clock.elapsed(), motra::kShellOpenWaitMs - 20);
    EXPECT_LT(clock.elapsed(), 4500);
}

TEST_F(ShellOpenTest, TheObserverTakesTheTargetInstead) {
    Opener("exit 0");
    QStringList seen;
    motra::SetShellOpenObserver([&seen](const QString& t) {
        seen << t;
        return false;
    });
    EXPECT_FALSE(motra::ShellOpen(QStringLiteral("x.xlsx")));
    motra::SetShellOpenObserver(nullptr);
    EXPECT_EQ(seen, QStringList{QStringLiteral("x.xlsx")});
    EXPECT_TRUE(Called().isEmpty());
}

}  // namespace
