#include "sections/misc/FilterBlockTest.h"

#include "data/CCatalogue.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "platform/DbRow.h"
#include "platform/DiagLog.h"
#include "platform/Profile.h"
#include "sections/core/CadEntityWriter.h"
#include "sections/core/IPanelModule.h"

#include <QDir>
#include <QFile>

bool FilterBlockTest::IsOn(const Profile& profile)
{
    return profile.GetProfileInt(QStringLiteral("Options"), QStringLiteral("TESTFILTRI"), 0) == 1;
}

bool FilterBlockTest::Run(CadEntityWriter& out, CDBCmdBase& catalogue, QString& error)
{
    const QString log = QDir(DiagLogFolder()).filePath(kLogName);
    if (QFile::exists(log) && !QFile::remove(log))
        qWarning("The filter test's log %s cannot be removed.", qPrintable(log));
    DbQuery q;
    if (!catalogue.OpenQuery(q, QStringLiteral("SELECT IDFILTRO, NOMEBLOCCO, ATTIVO, CODICEPREZZO FROM INFOFILTRI WHERE ATTIVO <> 0"),
                             {})) {
        error = QStringLiteral("The filter cells of the catalogue cannot be read for the block test.");
        return false;
    }
    enum CellColumn { kBlock, kPriceCode };
    static const QStringList names = {QStringLiteral("NOMEBLOCCO"), QStringLiteral("CODICEPREZZO")};
    const DbRow row(q, names);
    double x = 0.0;
    double y = 0.0;
    for (; !q.IsEOF(); q.MoveNext()) {
        const QString block = row.GetString(kBlock).trimmed();
        if (!block.isEmpty()) {
            out.Block(kSideWall, block + QStringLiteral("_L"), x, y);
            out.Block(kPlanWall, block + QStringLiteral("_P"), x, y);
            x += kStepX;
            if (x > kRowEnd) {
                x = 0.0;
                y += kStepY;
            }
        }
        const QString code = row.GetString(kPriceCode).trimmed();
        if (!CCatalogue::Instance().Prezzi().Seek(code))
            out.Module().AddMissingPriceCode(code);
    }
    return true;
}
