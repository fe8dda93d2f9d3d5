#include "production/ProductionInfoStore.h"

#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"

#include <map>
#include <tuple>

namespace {

const char* const kPanelColumns =
    "IDOfferRighe, IDSezione, x, y, area, posx, posy, posz, lucex, lucey, bEmpty, bSoloLamiera, bDoor, tagliox, "
    "taglioy, spessore, doorType, nManiglie, matInterno, matEsterno, Isolamento, spessoreLamInterno, "
    "spessoreLamEsterno, codice, parete, sectionno, lenporta, altporta, inc, inizioispezione, latoPortina";
constexpr int kPanelColumnCount = 31;
const char* const kMachiningColumns = "IDOfferRighe, IDPann, tipo, tipoForo, x, y, sx, sy, IDSezione, Parete";
constexpr int kMachiningColumnCount = 10;
constexpr short kRemovableDoor = 2;
constexpr int kUnset = -1;              // a stored door value the section keeps its own for

QString Placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// The section of the module under x = `posx`: the first whose end lies beyond it, the last one
// beyond the module's end; null for a negative position or a module without sections.
const CBaseSect* SectionAt(const infoPannelliSezione& module, double posx)
{
    if (posx < 0.0 || module.sections.empty())
        return nullptr;
    double end = 0.0;
    for (size_t i = 0; i < module.sections.size(); ++i) {
        end += module.SectionSpan(i);
        if (end > posx)
            return module.sections[i];
    }
    return module.sections.back();
}

} // namespace

StoredPanels ProductionInfoStore::FromModules(const std::vector<infoPannelliSezione>& modules, bool findSections)
{
    StoredPanels stored;
    stored.edited = true;
    for (size_t m = 0; m < modules.size(); ++m) {
        for (size_t w = 0; w < modules[m].walls.size(); ++w) {
            for (const svilPann& panel : modules[m].walls[w].Sviluppi) {
                StoredPanel row;
                row.module = static_cast<int>(m);
                row.wall = static_cast<int>(w);
                row.panel = panel;
                const CBaseSect* section = findSections ? SectionAt(modules[m], panel.posx) : nullptr;
                row.sectionNo = section ? section->GetPosition() : -1;
                if (section) {
                    const SectionDoor& door = section->Door();
                    row.lenporta = door.lenporta;
                    row.altporta = door.altporta;
                    row.inc = door.inc;
                    row.inizioispezione = door.inizioispezione;
                    row.latoPortina = door.latoPortina;
                }
                stored.panels.push_back(row);
            }
        }
    }
    return stored;
}

bool ProductionInfoStore::InsertPanel(CDBCmdBase& db, int id, const StoredPanel& row, int panelIndex, QString& error)
{
    const svilPann& p = row.panel;
    const QVariantList values{id, row.module, p.x, p.y, p.area, p.posx, p.posy, p.posz, p.lucex, p.lucey,
                              int(p.bEmpty), int(p.bSoloLamiera), int(p.bDoor), int(p.tagliox), int(p.taglioy),
                              p.spessore, int(p.doorType), int(p.nManiglie), int(p.matInterno), int(p.matEsterno),
                              int(p.Isolamento), p.spessoreLamInterno, p.spessoreLamEsterno, p.codice.left(kCodeChars),
                              row.wall, row.sectionNo, row.lenporta, row.altporta, row.inc, row.inizioispezione,
                              row.latoPortina};
    static const QString panelSql = QStringLiteral("INSERT INTO OFFERTA_PANNELLI (%1) VALUES (%2)")
                                        .arg(QLatin1String(kPanelColumns), Placeholders(kPanelColumnCount));
    if (!db.ExecuteSQL(panelSql, values)) {
        error = QStringLiteral("The panels of the unit could not be written.");
        return false;
    }
    static const QString machiningSql = QStringLiteral("INSERT INTO OFFERTA_LAVORAZIONI_PANNELLI (%1) VALUES (%2)")
                                            .arg(QLatin1String(kMachiningColumns), Placeholders(kMachiningColumnCount));
    for (const lavPann& l : p.machining) {
        if (!db.ExecuteSQL(machiningSql, {id, panelIndex, l.tipo, l.tipoForo, l.x, l.y, l.sx, l.sy, row.module, row.wall})) {
            error = QStringLiteral("The panel machinings of the unit could not be written.");
            return false;
        }
    }
    return true;
}

bool ProductionInfoStore::Write(CDBCmdBase& db, int id, const UnitProductionData& data, QString& error)
{
    if (id < 0) {
        error = QStringLiteral("The unit is not saved yet: its production info cannot be stored.");
        return false;
    }
    if (!db.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOfferRighe = ?"), {id}) ||
        !db.ExecuteSQL(QStringLiteral("DELETE FROM OFFERTA_PANNELLI WHERE IDOfferRighe = ?"), {id})) {
        error = QStringLiteral("The former production info of the unit could not be removed.");
        return false;
    }
    const StoredPanels rows = data.stored.edited ? FromModules(data.modules) : data.stored;
    std::map<std::pair<int, int>, int> indexInWall;
    for (const StoredPanel& row : rows.panels) {
        if (!InsertPanel(db, id, row, indexInWall[{row.module, row.wall}]++, error))
            return false;
    }
    return true;
}

bool ProductionInfoStore::Save(CDBCmdBase& db, int id, const UnitProductionData& data, QString& error)
{
    if (!db.BeginTransaction()) {
        error = QStringLiteral("The offers database could not start a transaction.");
        return false;
    }
    if (Write(db, id, data, error) && db.CommitTransaction())
        return true;
    if (db.InTransaction())
        db.AbortTransaction();
    if (error.isEmpty())
        error = QStringLiteral("The production info of the unit could not be stored.");
    return false;
}

bool ProductionInfoStore::ReadPanels(CDBCmdBase& db, int id, StoredPanels& out, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM OFFERTA_PANNELLI WHERE IDOfferRighe = ? ORDER BY IDPannello"),
                      {id})) {
        error = QStringLiteral("The panels of the unit could not be read.");
        return false;
    }
    for (; !q.IsEOF(); q.MoveNext()) {
        StoredPanel row;
        svilPann& p = row.panel;
        row.module = q.GetInt(QStringLiteral("IDSezione"));
        row.wall = q.GetInt(QStringLiteral("parete"));
        p.x = q.GetDouble(QStringLiteral("x"));
        p.y = q.GetDouble(QStringLiteral("y"));
        p.area = q.GetDouble(QStringLiteral("area"));
        p.posx = q.GetDouble(QStringLiteral("posx"));
        p.posy = q.GetDouble(QStringLiteral("posy"));
        p.posz = q.GetDouble(QStringLiteral("posz"));
        p.lucex = q.GetDouble(QStringLiteral("lucex"));
        p.lucey = q.GetDouble(QStringLiteral("lucey"));
        p.bEmpty = q.GetInt(QStringLiteral("bEmpty")) != 0;
        p.bSoloLamiera = q.GetInt(QStringLiteral("bSoloLamiera")) != 0;
        p.bDoor = static_cast<short>(q.GetInt(QStringLiteral("bDoor")));
        p.tagliox = q.GetInt(QStringLiteral("tagliox")) != 0;
        p.taglioy = q.GetInt(QStringLiteral("taglioy")) != 0;
        p.spessore = q.GetDouble(QStringLiteral("spessore"));
        p.doorType = static_cast<short>(q.GetInt(QStringLiteral("doorType")));
        p.nManiglie = static_cast<short>(q.GetInt(QStringLiteral("nManiglie")));
        p.matInterno = static_cast<short>(q.GetInt(QStringLiteral("matInterno")));
        p.matEsterno = static_cast<short>(q.GetInt(QStringLiteral("matEsterno")));
        p.Isolamento = static_cast<short>(q.GetInt(QStringLiteral("Isolamento")));
        p.spessoreLamInterno = q.GetDouble(QStringLiteral("spessoreLamInterno"));
        p.spessoreLamEsterno = q.GetDouble(QStringLiteral("spessoreLamEsterno"));
        p.codice = q.GetString(QStringLiteral("codice"));
        row.sectionNo = q.GetInt(QStringLiteral("sectionno"));
        row.lenporta = q.GetDouble(QStringLiteral("lenporta"));
        row.altporta = q.GetDouble(QStringLiteral("altporta"));
        row.inc = q.GetInt(QStringLiteral("inc"));
        row.inizioispezione = q.GetDouble(QStringLiteral("inizioispezione"));
        row.latoPortina = q.GetInt(QStringLiteral("latoPortina"));
        // the hinge is not stored: a door takes its section's side again
        p.hinge = svilPann::HingeOf(p.bDoor != 0, row.inc);
        out.panels.push_back(row);
    }
    return true;
}

bool ProductionInfoStore::ReadMachinings(CDBCmdBase& db, int id, StoredPanels& out, QString& error)
{
    DbQuery q;
    if (!db.OpenQuery(q,
                      QStringLiteral("SELECT * FROM OFFERTA_LAVORAZIONI_PANNELLI WHERE IDOfferRighe = ? "
                                     "ORDER BY IDLavorazione"),
                      {id})) {
        error = QStringLiteral("The panel machinings of the unit could not be read.");
        return false;
    }
    // The stored panels by module, wall and index in the wall.
    std::map<std::tuple<int, int, int>, StoredPanel*> panels;
    std::map<std::pair<int, int>, int> indexInWall;
    for (StoredPanel& row : out.panels)
        panels[{row.module, row.wall, indexInWall[{row.module, row.wall}]++}] = &row;
    for (; !q.IsEOF(); q.MoveNext()) {
        const auto key = std::make_tuple(q.GetInt(QStringLiteral("IDSezione")), q.GetInt(QStringLiteral("Parete")),
                                         q.GetInt(QStringLiteral("IDPann")));
        const auto found = panels.find(key);
        if (found == panels.end()) {
            error = QStringLiteral("A stored panel machining names a panel that is not stored.");
            return false;
        }
        lavPann l;
        l.tipo = q.GetInt(QStringLiteral("tipo"));
        l.tipoForo = q.GetInt(QStringLiteral("tipoForo"));
        l.x = q.GetDouble(QStringLiteral("x"));
        l.y = q.GetDouble(QStringLiteral("y"));
        l.sx = q.GetInt(QStringLiteral("sx"));
        l.sy = q.GetInt(QStringLiteral("sy"));
        l.wall = static_cast<short>(std::get<1>(key));
        found->second->panel.machining.push_back(l);
    }
    return true;
}

bool ProductionInfoStore::Read(CDBCmdBase& db, int id, StoredPanels& out, QString& error)
{
    out = StoredPanels();
    if (id < 0) {
        error = QStringLiteral("The unit is not saved yet: it has no stored production info.");
        return false;
    }
    return ReadPanels(db, id, out, error) && ReadMachinings(db, id, out, error);
}

bool ProductionInfoStore::Apply(const StoredPanels& stored, std::vector<infoPannelliSezione>& modules,
                                int latoispezione, QString& error)
{
    std::vector<infoPannelliSezione> copy = modules;
    for (infoPannelliSezione& module : copy) {
        for (infoPareteSezione& wall : module.walls)
            wall.Sviluppi.clear();
    }
    for (const StoredPanel& row : stored.panels) {
        if (row.module < 0 || row.module >= static_cast<int>(copy.size()) || row.wall < 0 ||
            row.wall >= infoPannelliSezione::kWallCount) {
            error = QStringLiteral("The stored production info names module %1, wall %2, which the unit does not have.")
                        .arg(row.module + 1)
                        .arg(row.wall + 1);
            return false;
        }
        copy[static_cast<size_t>(row.module)].walls[static_cast<size_t>(row.wall)].Sviluppi.push_back(row.panel);
    }
    modules.swap(copy);
    for (const StoredPanel& row : stored.panels)
        ApplyDoor(row, modules, latoispezione);
    return true;
}

// The door values stored with a panel go back to the section under it.
void ProductionInfoStore::ApplyDoor(const StoredPanel& row, std::vector<infoPannelliSezione>& modules,
                                    int latoispezione)
{
    CBaseSect* section = nullptr;
    for (const infoPannelliSezione& module : modules) {
        for (CBaseSect* s : module.sections)
            section = s && s->GetPosition() == row.sectionNo ? s : section;
    }
    if (!section)
        return;
    SectionDoor door = section->Door();
    door.lenporta = row.lenporta;
    door.altporta = row.altporta;
    door.inc = row.inc;
    door.removable = row.panel.bDoor == kRemovableDoor;
    if (row.panel.bDoor != 0) {
        if (row.inizioispezione != kUnset)
            door.inizioispezione = row.inizioispezione;
        door.latoPortina = row.latoPortina != kUnset ? row.latoPortina : latoispezione;
    }
    section->SetDoor(door);
}
