/*
 * Gives the tests a wired frame, document and command object, and helpers that build, save and
 * reread units through them. MakeUnit fills the document's unit; SaveThroughCommand runs the menu
 * command, which calls back into the two dialog callbacks installed by SetUp. Those callbacks read
 * the fixture's members when they run, so a test sets the sheet's edits, radio choice and answer
 * before the save. Reload and Count then look at the database rather than at the unit in memory.
 */
#include "OfferCommandsFixture.h"

#include "data/CLanguage.h"
#include "offer/views/CInfoOfferSheet.h"
#include "offer/UnitRowRules.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "support/DemoUnitSize.h"
#include "support/GivenPrice.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

void OfferCommandsFixture::SetUp()
{
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, where
    // resetting a null pointer does nothing.
    ASSERT_TRUE(m_archive.IsReady()) << m_archive.Error().toStdString();
    CDatabases& db = m_archive.Databases();
    ASSERT_TRUE(m_appSessions.IsOpen()) << m_appSessions.Error().toStdString();
    m_store = std::make_unique<COfferStore>(db);
    m_doc = std::make_unique<COvuDoc>();
    m_frame = std::make_unique<CMainFrame>();
    m_frame->SetDocument(m_doc.get());
    m_commands = std::make_unique<COfferCommands>(*m_frame, *m_doc, db);
    m_commands->SetInfoSheet([this](COffer& unit, int mode, QWidget*) {
        ++m_sheetsShown;
        CInfoOfferSheet sheet(unit, mode, m_archive.Databases(), g_Language, QStringLiteral("Italiano"));
        for (auto it = m_sheetEdits.cbegin(); it != m_sheetEdits.cend(); ++it) {
            if (auto* edit = sheet.findChild<QLineEdit*>(it.key()))
                edit->setText(it.value());
            else if (auto* notes = sheet.findChild<QPlainTextEdit*>(it.key()))
                notes->setPlainText(it.value());
            else
                ADD_FAILURE() << "no field " << it.key().toStdString();
        }
        if (!m_sheetRadio.isEmpty())
            sheet.findChild<QRadioButton*>(m_sheetRadio)->setChecked(true);
        if (m_onSheet)
            m_onSheet(sheet);
        if (!m_sheetAccepts)
            return false;
        // Without exec() the sheet's result is read directly: if accept() does not close it as
        // accepted, the save sees a cancelled sheet.
        sheet.accept();
        return sheet.result() == QDialog::Accepted;
    });
    m_commands->SetNumberDialog([this](COffer& unit, QWidget*) {
        unit.EditHeader([&](COfferteRowAccessor& header) { header.PROGRS = QStringLiteral("T-%1").arg(m_nextNumber++); });
        return true;
    });
}

void OfferCommandsFixture::TearDown()
{
    // Reverse order of creation: the commands hold references to the frame and the document, and
    // the frame was handed the document's raw pointer.
    m_commands.reset();
    m_frame.reset();
    m_doc.reset();
}

void OfferCommandsFixture::MakeUnit(const QString& reference)
{
    COffer& unit = Unit();
    ASSERT_TRUE(DemoUnitSize::Choose(unit, m_archive.Databases().m_dbMacchine, 2, 1400));
    COfferteRigheRowAccessor r = unit.Row();
    r.Riferimento = reference;
    // `r` is a copy, so the new reference reaches the unit only through this call.
    unit.ApplyRowEdit(r);
    unit.EditRow([](COfferteRigheRowAccessor& row) { UnitRowRules::ApplyLoadRules(row); });
    for (int kind : {10, 3, 21})
        ASSERT_NE(m_doc->AddSection(kind, -1), nullptr) << "kind " << kind;
    GivePrice(unit);
}

bool OfferCommandsFixture::SaveThroughCommand(const QString& radio)
{
    m_sheetRadio = radio;
    m_frame->UpdateCommandStates();
    const bool run = m_frame->Commands().Execute(ID_FILE_SAVE);
    m_sheetRadio.clear();
    // That the command ran does not prove a save; the cleared modified flag does.
    return run && !m_doc->IsModified();
}

int OfferCommandsFixture::MakeOfferOfTwoUnits()
{
    MakeUnit(QStringLiteral("Unit A"));
    if (!SaveThroughCommand())
        return -1;
    const int idOffer = Unit().Header().IDOffer;
    Unit().EditRow([&](COfferteRigheRowAccessor& row) { row.Riferimento = QStringLiteral("Unit B"); });
    // Edits stay in the map for later sheets, hence the removal after this save.
    m_sheetEdits.insert(QStringLiteral("unitReference"), QStringLiteral("Unit B"));
    const bool second = SaveThroughCommand(QStringLiteral("newUnit"));
    m_sheetEdits.remove(QStringLiteral("unitReference"));
    if (!second || !m_commands->OnFileOpen(idOffer))
        return -1;
    return idOffer;
}

std::unique_ptr<COffer> OfferCommandsFixture::Reload(int idOffer, int idRow)
{
    auto unit = std::make_unique<COffer>();
    if (!m_store->LoadUnit(*unit, idOffer, idRow, true))
        return nullptr;
    return unit;
}

int OfferCommandsFixture::Count(CDBCmdBase& db, const QString& sql)
{
    DbQuery q;
    if (!db.OpenQuery(q, sql))
        return -1;
    // A failed query gives -1, so it can't pass for a count of 0.
    return q.IsEOF() ? 0 : q.GetInt(1);
}
