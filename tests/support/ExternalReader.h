#pragma once
// Runs an independent reader of our output files (pdftotext, pdfinfo, unrtf, python3 with
// openpyxl) and returns what it printed; empty when it could not run or failed.
#include <QProcess>
#include <QString>
#include <QStringList>

// Debian's own interpreter, where python3-openpyxl is installed (not whatever python3 the PATH finds first).
inline const QString kDebianPython = QStringLiteral("/usr/bin/python3");

inline QString ReaderOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
