#include "exchange/CMailSender.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A stand-in for xdg-email that writes its arguments, one a line, and ends with `code`.
QString FakeLauncher(const QTemporaryDir& dir, int code)
{
    const QString path = QDir(dir.path()).filePath("fake-email");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"%1/args\"\nexit %2\n")
                .arg(dir.path())
                .arg(code)
                .toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QStringList Arguments(const QTemporaryDir& dir)
{
    QFile f(QDir(dir.path()).filePath("args"));
    f.open(QIODevice::ReadOnly);
    QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    lines.removeAll(QString());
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

TEST(CMailSenderTest, TellsAMissingMailProgramApartFromAFailure)
{
    QTemporaryDir dir;
    QString error;
    EXPECT_EQ(CMailSender(QDir(dir.path()).filePath("none")).Send("S", "/tmp/a.txp", QString(), error),
              CMailSender::Result::NoMailProgram);
    EXPECT_EQ(CMailSender(FakeLauncher(dir, 3)).Send("S", "/tmp/a.txp", QString(), error),
              CMailSender::Result::NoMailProgram);
    EXPECT_EQ(CMailSender(FakeLauncher(dir, 4)).Send("S", "/tmp/a.txp", QString(), error), CMailSender::Result::Failed);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
