#include "CatalogueFixture.h"

#include "data/DemoArchive.h"
#include "data/ParamMaps.h"
#include "data/StartupTables.h"
#include "platform/DataSource.h"

#include <QDir>

namespace {

void Open(CDBCmdBase& session, const QString& dir, const QString& database)
{
    DataSource source;
    QString error;
    ASSERT_TRUE(OpenDataSource(QDir(dir).filePath(DemoArchive::FileName(database)), source, error)) << error.toStdString();
    ASSERT_TRUE(session.OpenSession(source));
}

} // namespace

void CatalogueFixture::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    QString error;
    ASSERT_TRUE(DemoArchive::Build(OVU_SOURCE_DIR "/db", m_dir.path(), error)) << error.toStdString();
    Open(m_macchine, m_dir.path(), "macchine");
    Open(m_prezzi, m_dir.path(), "prezzi");
    Open(m_language, m_dir.path(), "language");
    ResetStartupTables();
    g_mapParamNumber.clear();
    m_catalogue = std::make_unique<CCatalogue>();
}

void CatalogueFixture::TearDown()
{
    ResetStartupTables();
    g_mapParamNumber.clear();
}

void CatalogueFixture::OnCatalogue(const QString& sql)
{
    ASSERT_TRUE(m_macchine.ExecuteSQL(sql)) << sql.toStdString();
}

void CatalogueFixture::OnPrices(const QString& sql)
{
    ASSERT_TRUE(m_prezzi.ExecuteSQL(sql)) << sql.toStdString();
}

QString CatalogueFixture::Text(const QString& language, int id)
{
    DbQuery q;
    if (!m_language.OpenQuery(q, QStringLiteral("SELECT DESCR FROM [%1] WHERE IDDESCR = ?").arg(language), {id}))
        return {};
    return q.IsEOF() ? QString() : q.GetString(1);
}

bool CatalogueFixture::Load(QStringList& problems)
{
    return m_catalogue->Load(m_macchine, m_prezzi, [this](int id) { return Text("English", id); }, problems);
}
