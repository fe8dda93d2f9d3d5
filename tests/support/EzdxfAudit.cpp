#include "support/EzdxfAudit.h"

#include <QFileInfo>
#include <QProcess>

namespace {

constexpr int kTimeoutMs = 120000;

const char* const kScript = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
for e in auditor.errors:
    print('ERROR', e.code, e.message)
for f in auditor.fixes:
    print('FIX', f.code, f.message)
print('TYPES', ' '.join(e.dxftype() for e in doc.modelspace()))
)";

// Debian's interpreter first: a python3 earlier on PATH may lack Debian's modules.
QString PythonWithEzdxf()
{
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        if (candidate.startsWith(QLatin1Char('/')) && !QFileInfo::exists(candidate))
            continue;
        QProcess probe;
        probe.start(candidate, {QStringLiteral("-c"), QStringLiteral("import ezdxf")});
        if (probe.waitForFinished(kTimeoutMs) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return candidate;
    }
    return {};
}

} // namespace

bool RunEzdxfScript(const char* script, const QStringList& arguments, QString& output, QString& problem)
{
    static const QString python = PythonWithEzdxf();
    if (python.isEmpty()) {
        problem = QStringLiteral("no python3 with the ezdxf module (Debian package python3-ezdxf)");
        return false;
    }
    QProcess process;
    process.start(python, QStringList{QStringLiteral("-c"), QString::fromLatin1(script)} + arguments);
    if (!process.waitForFinished(kTimeoutMs)) {
        problem = QStringLiteral("ezdxf did not finish");
        return false;
    }
    output = QString::fromUtf8(process.readAllStandardOutput()) + QString::fromUtf8(process.readAllStandardError());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        problem = QStringLiteral("the ezdxf script failed: ") + output;
        return false;
    }
    return true;
}

EzdxfReport RunEzdxfAudit(const QString& dxfFile)
{
    EzdxfReport report;
    QString problem;
    if (!RunEzdxfScript(kScript, {dxfFile}, report.output, problem)) {
        if (report.output.isEmpty()) {
            report.problem = problem;
            return report;
        }
        report.errors << QStringLiteral("ezdxf could not read the file: ") + report.output;
    }
    report.ran = true;
    for (const QString& line : report.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("ERROR ")))
            report.errors << line;
        else if (line.startsWith(QLatin1String("FIX ")))
            report.fixes << line;
        else if (line.startsWith(QLatin1String("TYPES")))
            report.types = line.mid(6).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    return report;
}
