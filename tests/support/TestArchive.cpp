#include "support/TestArchive.h"

#include "data/DemoArchive.h"

#include <QDir>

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
