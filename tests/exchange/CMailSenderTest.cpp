#include "exchange/CMailSender.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>

namespace {

// A stand-in for xdg-email that writes its arguments, one a line, then stays `seconds` (as a
// launcher does while the compose window is open) and ends with `code`. It runs on its own, so
// the arguments appear in "args" only once it has written them all.
QString FakeLauncher(const QTemporaryDir& dir, int code, int seconds = 0)
{
    const QString path = QDir(dir.path()).filePath("fake-email");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("#!/bin/sh\necho $$ > \"%1/pid\"\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1/args.tmp\"\n"
                           "mv \"%1/args.tmp\" \"%1/args\"\nsleep %3\nexit %2\n")
                .arg(dir.path())
                .arg(code)
                .arg(seconds)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList Arguments(const QTemporaryDir& dir)
{
    QFile f(QDir(dir.path()).filePath("args"));
    for (QDeadlineTimer wait(10000); !f.exists() && !wait.hasExpired();)
        QThread::msleep(10);
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    lines.removeAll(QString());
    f.remove();
    return lines;
}

TEST(CMailSenderTest, PassesSubjectAndAttachmentAsSeparateArguments)
{
    QTemporaryDir dir;
    QString error;
    const QString file = QDir(dir.path()).filePath("mario 57; rm -rf x.txp");
    const CMailSender sender(FakeLauncher(dir, 0));
    EXPECT_EQ(sender.Send("Invio offerta n° 57 - Vedere allegato", file, QString(), error), CMailSender::Result::Started);
    EXPECT_EQ(Arguments(dir), QStringList({"--subject", "Invio offerta n° 57 - Vedere allegato", "--attach", file}));
}

TEST(CMailSenderTest, AddsARecipientOnlyWhenOneIsSetAndItIsNoOption)
{
    QTemporaryDir dir;
    QString error;
    const CMailSender sender(FakeLauncher(dir, 0));
    sender.Send("S", "/tmp/a.txp", "office@example.org", error);
    EXPECT_EQ(Arguments(dir).last(), "office@example.org");
    sender.Send("S", "/tmp/a.txp", "--utf8", error);
    EXPECT_EQ(Arguments(dir).last(), "/tmp/a.txp");
}

TEST(CMailSenderTest, TellsAMissingMailProgramApartFromAFailureToStart)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(CMailSender(QDir(dir.path()).filePath("none")).Send("S", "/tmp/a.txp", QString(), error),
              CMailSender::Result::NoMailProgram);
    // A launcher whose interpreter is gone cannot be started.
    const QString broken = QDir(dir.path()).filePath("broken-email");
    QFile f(broken);
    f.open(QIODevice::WriteOnly);
    f.write("#!/nonexistent/interpreter\n");
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(CMailSender(broken).Send("S", "/tmp/a.txp", QString(), error), CMailSender::Result::Failed);
    EXPECT_FALSE(error.isEmpty());
}

TEST(CMailSenderTest, AStartedLauncherIsNotWaitedFor)
{
    // The launcher stays while the compose window is open and its end is not the message's fate.
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(CMailSender(FakeLauncher(dir, 4, 60)).Send("S", "/tmp/a.txp", QString(), error),
              CMailSender::Result::Started);
    EXPECT_EQ(Arguments(dir).size(), 4);
    QFile pid(QDir(dir.path()).filePath("pid"));
    ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
    ::kill(pid.readAll().trimmed().toInt(), SIGTERM);
}

} // namespace
