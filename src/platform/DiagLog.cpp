#include "platform/DiagLog.h"

#include "platform/Profile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace {
QString g_logFolder;
}

void SetDiagLogFolder(const QString& folder) { g_logFolder = folder; }

QString DiagLogFolder() { return g_logFolder.isEmpty() ? QDir::currentPath() : g_logFolder; }

void WriteDiagLog(const QString& text, const Profile& profile)
{
    if (profile.GetProfileInt(QStringLiteral("Options"), QStringLiteral("KEYTEST"), 0) == 0)
        return;
    const bool filters = profile.GetProfileInt(QStringLiteral("Options"), QStringLiteral("TESTFILTRI"), 0) == 1;
    QFile file(QDir(DiagLogFolder()).filePath(filters ? QStringLiteral("testfiltri.log")
                                                      : QStringLiteral("cdz.log")));
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) +
                         QLatin1Char(' ') + text + QLatin1Char('\n');
    file.write(line.toLocal8Bit());
}

void WriteDiagLog(const QString& text) { WriteDiagLog(text, Profile::App()); }
