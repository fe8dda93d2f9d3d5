#pragma once
// Runs ezdxf (an independent DXF reader and auditor, Debian's python3-ezdxf) over a DXF file:
// it loads the file, audits it and lists the graphic types of its model space; or runs a script
// of the test's own with ezdxf.
#include <QString>
#include <QStringList>

struct EzdxfReport
{
    bool ran = false;          // false: no python3 with ezdxf here (see `problem`)
    QString problem;
    QStringList errors;        // the auditor's errors, one per line
    QStringList fixes;         // what the auditor would have mended
    QStringList types;         // model-space graphic types in file order
    QString output;            // everything the script printed
};

EzdxfReport RunEzdxfAudit(const QString& dxfFile);
// Runs a Python script with ezdxf at hand; false with `problem` set when there is no python3
// with ezdxf or the script fails. `output` holds what it printed.
bool RunEzdxfScript(const char* script, const QStringList& arguments, QString& output, QString& problem);
