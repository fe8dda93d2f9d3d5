#pragma once
// Runs an independent reader of our output files (pdftotext, pdfinfo, unrtf, python3 with
// openpyxl) and returns what it printed; empty when it could not run or failed.
#include <QProcess>
#include <QString>
#include <QStringList>

inline QString ReaderOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}
