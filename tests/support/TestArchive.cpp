#include "support/TestArchive.h"

#include "data/DemoArchive.h"

#include <QDir>
#include <QFile>

TestArchive::TestArchive(bool open) : m_databases(std::make_unique<CDatabases>())
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return;
    }
    if (!DemoArchive::Install(QStringLiteral(OVU_ARCHIVE_DIR), m_dir.path(), true, m_error))
        return;
    QString failed;
    m_ready = !open || m_databases->OpenArchive(m_dir.path(), failed, m_error);
}

TestArchive::~TestArchive() { m_databases->CloseAll(); }

QString TestArchive::File(const QString& database) const
{
    return QDir(m_dir.path()).filePath(DemoArchive::FileName(database));
}

QString TestArchive::StoreSampleOffer()
{
    QFile sample(QStringLiteral(OVU_SOURCE_DIR "/db/sample/offerte/10_sample_offer.sql"));
    if (!sample.open(QIODevice::ReadOnly | QIODevice::Text))
        return sample.fileName() + QStringLiteral(": ") + sample.errorString();
    CDBCmdBase& offers = m_databases->m_dbOfferte;
    for (const QString& line : QString::fromUtf8(sample.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("INSERT")) && !offers.ExecuteSQL(line))
            return offers.LastError();
    }
    return {};
}
