#include "production/ProductionLayoutStore.h"

#include "offer/COffer.h"
#include "platform/CDBCmdBase.h"
#include "platform/DbQuery.h"
#include "production/UnitProductionData.h"
#include "sections/core/CBaseSect.h"

#include <algorithm>

namespace {

constexpr int kNoSection = -1;

// The layout tables in the order the save empties them.
const std::array<QString, 4> kTables{
    QStringLiteral("OFFERTE_ESECUTIVO"), QStringLiteral("[OFFERTE RIGHE - MODULI ESECUTIVO]"),
    QStringLiteral("[OFFERTE ESECUTIVO - MODULI]"), QStringLiteral("[OFFERTE ESECUTIVO - PARETI MODULI]")};

bool ValidModule(int module, const UnitProductionData& data)
{
    return module >= 0 && module < static_cast<int>(data.modules.size());
}

bool ValidWall(int wall) { return wall >= 0 && wall < StoredLayout::kWallCount; }

void ApplyDimensions(const StoredLayout::Module& row, infoPannelliSezione& module)
{
    module.height = row.height;
    module.startX = row.x;
    module.startY = row.y;
    if (row.length > 0.0)
        module.length = row.length;
    if (row.width > 0.0)
        module.width = row.width;
    if (row.panel > 0.0)
        module.thicknessCode = row.panel;
    if (row.profile > 0.0)
        module.startProfile = row.profile;
}

// A reinforcement stored as a row of the omega table under the base-frame face.
StoredLayout::Reinforcement ReinforcementOf(const DbQuery& q)
{
    StoredLayout::Reinforcement row;
    row.module = q.GetInt(QStringLiteral("MODULO"));
    infoRinforzo& r = row.bar;
    r.module = row.module;
    r.x = q.GetDouble(QStringLiteral("POSXOMEGA"));
    r.y = q.GetDouble(QStringLiteral("POSYOMEGA"));
    r.length = q.GetDouble(QStringLiteral("LUNGHEZZA"));
    r.vertical = q.GetInt(QStringLiteral("ORIZZONTALE")) == 0;
    r.active = q.GetInt(QStringLiteral("ESCLUDI")) == 0;
    return row;
}

} // namespace

StoredLayout ProductionLayoutStore::FromUnit(const COffer& unit, const UnitProductionData& data, bool modulesEdited)
{
    StoredLayout layout;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const CBaseSect* s = unit.GetSectionAt(i);
        layout.sections.push_back({s->GetLength(), s->GetDimensionByUnitKind(), s->GetProductionOffsetX(),
                                   s->GetProductionOffsetY()});
    }
    for (size_t m = 0; m < data.modules.size(); ++m) {
        const infoPannelliSezione& module = data.modules[m];
        const int index = static_cast<int>(m);
        if (modulesEdited) {
            layout.modules.push_back({index, module.height, module.length, module.startX, module.startY, module.width,
                                      module.thicknessCode, module.startProfile, 0.0});
        }
        for (size_t w = 0; w < module.walls.size(); ++w) {
            for (const infoOmega& omega : module.walls[w].Omega)
                layout.omegas.push_back({index, static_cast<int>(w), omega});
        }
        layout.walls.push_back({index, module.wallShown});
        if (data.reinforcementsEdited) {
            for (const infoRinforzo& bar : module.reinforcements)
                layout.reinforcements.push_back({index, bar});
        }
    }
    return layout;
}

bool ProductionLayoutStore::WriteModuleRows(CDBCmdBase& db, int id, const StoredLayout& layout)
{
    for (const StoredLayout::Omega& row : layout.omegas) {
        const infoOmega& o = row.omega;
        if (!db.ExecuteSQL(QStringLiteral("INSERT INTO [OFFERTE RIGHE - MODULI ESECUTIVO] (IDOFFERRIGHE, MODULO, FACCIA, "
                                          "POSXOMEGA, POSYOMEGA, LUNGHEZZA, ORIZZONTALE, SOLODIVISIONE, TIPOPROFILO, "
                                          "ESCLUDI, SECTIONNO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {id, row.module, row.wall, o.POSXOMEGA, o.POSYOMEGA, o.LUNGHEZZA, int(o.ORIZZONTALE),
                            int(o.SOLODIVISIONE), o.TIPOPROFILO, int(o.ESCLUDI), int(o.SECTIONNO)}))
            return false;
    }
    for (const StoredLayout::Reinforcement& row : layout.reinforcements) {
        const infoRinforzo& r = row.bar;
        if (!db.ExecuteSQL(QStringLiteral("INSERT INTO [OFFERTE RIGHE - MODULI ESECUTIVO] (IDOFFERRIGHE, MODULO, FACCIA, "
                                          "POSXOMEGA, POSYOMEGA, LUNGHEZZA, ORIZZONTALE, SOLODIVISIONE, TIPOPROFILO, "
                                          "ESCLUDI, SECTIONNO) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, ?, ?)"),
                           {id, row.module, StoredLayout::kBaseFrameFace, r.x, r.y, r.length, int(!r.vertical),
                            StoredLayout::kReinforcementProfile, int(!r.active), kNoSection}))
            return false;
    }
    for (const StoredLayout::Module& m : layout.modules) {
        if (!db.ExecuteSQL(QStringLiteral("INSERT INTO [OFFERTE ESECUTIVO - MODULI] (IDOFFERRIGHE, MODULO, ALTEZZA, "
                                          "LUNGHEZZA, X, Y, BASE, PANNELLO, PROFILO, OMEGA) "
                                          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                           {id, m.module, m.height, m.length, m.x, m.y, m.width, m.panel, m.profile, m.omega}))
            return false;
    }
    for (const StoredLayout::Walls& w : layout.walls) {
        const auto& p = w.shown;
        if (!db.ExecuteSQL(QStringLiteral("INSERT INTO [OFFERTE ESECUTIVO - PARETI MODULI] (IDOFFERRIGHE, MODULO, P0, "
                                          "P1, P2, P3, P4, P5) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                           {id, w.module, int(p[0]), int(p[1]), int(p[2]), int(p[3]), int(p[4]), int(p[5])}))
            return false;
    }
    return true;
}

bool ProductionLayoutStore::Write(CDBCmdBase& db, int id, const StoredLayout& layout, QString& error)
{
    for (const QString& table : kTables) {
        if (!db.ExecuteSQL(QStringLiteral("DELETE FROM %1 WHERE IDOFFERRIGHE = ?").arg(table), {id})) {
            error = QStringLiteral("The former production layout of the unit could not be removed.");
            return false;
        }
    }
    for (const StoredLayout::Section& s : layout.sections) {
        if (!db.ExecuteSQL(QStringLiteral("INSERT INTO OFFERTE_ESECUTIVO (IDOFFERRIGHE, LENGTH, HEIGHT, DELTAXESECUTIVO, "
                                          "DELTAYESECUTIVO) VALUES (?, ?, ?, ?, ?)"),
                           {id, s.length, s.height, s.offsetX, s.offsetY})) {
            error = QStringLiteral("The production layout of the unit's sections could not be written.");
            return false;
        }
    }
    if (!WriteModuleRows(db, id, layout)) {
        error = QStringLiteral("The production layout of the unit's modules could not be written.");
        return false;
    }
    return true;
}

bool ProductionLayoutStore::ReadSections(CDBCmdBase& db, int id, StoredLayout& out)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM OFFERTE_ESECUTIVO WHERE IDOFFERRIGHE = ? ORDER BY IDESECUTIVO"), {id}))
        return false;
    for (; !q.IsEOF(); q.MoveNext()) {
        out.sections.push_back({q.GetDouble(QStringLiteral("LENGTH")), q.GetDouble(QStringLiteral("HEIGHT")),
                                q.GetDouble(QStringLiteral("DELTAXESECUTIVO")),
                                q.GetDouble(QStringLiteral("DELTAYESECUTIVO"))});
    }
    return true;
}

bool ProductionLayoutStore::ReadModules(CDBCmdBase& db, int id, StoredLayout& out)
{
    DbQuery q;
    if (!db.OpenQuery(q, QStringLiteral("SELECT * FROM [OFFERTE ESECUTIVO - MODULI] WHERE IDOFFERRIGHE = ? ORDER BY IDMODULIEXE"),
                      {id}))
        return false;
    for (; !q.IsEOF(); q.MoveNext()) {
        const QVariant module = q.Value(QStringLiteral("MODULO"));
        out.modules.push_back({module.isNull() ? -1 : module.toInt(), q.GetDouble(QStringLiteral("ALTEZZA")),
                               q.GetDouble(QStringLiteral("LUNGHEZZA")), q.GetDouble(QStringLiteral("X")),
                               q.GetDouble(QStringLiteral("Y")), q.GetDouble(QStringLiteral("BASE")),
                               q.GetDouble(QStringLiteral("PANNELLO")), q.GetDouble(QStringLiteral("PROFILO")),
                               q.GetDouble(QStringLiteral("OMEGA"))});
    }
    return true;
}

bool ProductionLayoutStore::ReadOmegas(CDBCmdBase& db, int id, StoredLayout& out)
{
    DbQuery q;
    if (!db.OpenQuery(q,
                      QStringLiteral("SELECT * FROM [OFFERTE RIGHE - MODULI ESECUTIVO] WHERE IDOFFERRIGHE = ? "
                                     "ORDER BY IDMODULIESECUTIVO"),
                      {id}))
        return false;
    for (; !q.IsEOF(); q.MoveNext()) {
        if (q.GetInt(QStringLiteral("FACCIA")) == StoredLayout::kBaseFrameFace) {
            out.reinforcements.push_back(ReinforcementOf(q));
            continue;
        }
        StoredLayout::Omega row;
        row.module = q.GetInt(QStringLiteral("MODULO"));
        row.wall = q.GetInt(QStringLiteral("FACCIA"));
        infoOmega& o = row.omega;
        o.POSXOMEGA = q.GetDouble(QStringLiteral("POSXOMEGA"));
        o.POSYOMEGA = q.GetDouble(QStringLiteral("POSYOMEGA"));
        o.LUNGHEZZA = q.GetDouble(QStringLiteral("LUNGHEZZA"));
        o.ORIZZONTALE = q.GetInt(QStringLiteral("ORIZZONTALE")) != 0;
        o.SOLODIVISIONE = q.GetInt(QStringLiteral("SOLODIVISIONE")) != 0;
        o.TIPOPROFILO = q.GetInt(QStringLiteral("TIPOPROFILO"));
        o.ESCLUDI = q.GetInt(QStringLiteral("ESCLUDI")) != 0;
        const int section = q.GetInt(QStringLiteral("SECTIONNO"));
        o.SECTIONNO = static_cast<short>(section > 0 ? section : kNoSection);
        out.omegas.push_back(row);
    }
    return true;
}

bool ProductionLayoutStore::ReadWalls(CDBCmdBase& db, int id, StoredLayout& out)
{
    DbQuery q;
    if (!db.OpenQuery(q,
                      QStringLiteral("SELECT * FROM [OFFERTE ESECUTIVO - PARETI MODULI] WHERE IDOFFERRIGHE = ? "
                                     "ORDER BY IDPARETIMODULI"),
                      {id}))
        return false;
    for (; !q.IsEOF(); q.MoveNext()) {
        StoredLayout::Walls row;
        row.module = q.GetInt(QStringLiteral("MODULO"));
        // A missing flag repeats the one before it; a missing first flag counts as set.
        bool previous = true;
        for (int p = 0; p < StoredLayout::kWallCount; ++p) {
            const QVariant v = q.Value(QStringLiteral("P%1").arg(p));
            previous = v.isNull() ? previous : v.toInt() != 0;
            row.shown[static_cast<size_t>(p)] = previous;
        }
        out.walls.push_back(row);
    }
    return true;
}

bool ProductionLayoutStore::Read(CDBCmdBase& db, int id, StoredLayout& out, QString& error)
{
    out = StoredLayout();
    if (ReadSections(db, id, out) && ReadModules(db, id, out) && ReadOmegas(db, id, out) && ReadWalls(db, id, out))
        return true;
    out = StoredLayout();
    error = QStringLiteral("The production layout of the unit could not be read.");
    return false;
}

bool ProductionLayoutStore::ApplyToSections(const StoredLayout& layout, COffer& unit)
{
    if (static_cast<int>(layout.sections.size()) != unit.GetSectionCount())
        return false;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        const StoredLayout::Section& s = layout.sections[static_cast<size_t>(i)];
        unit.GetSectionAt(i)->SetProductionLayout(s.length, s.height, s.offsetX, s.offsetY);
    }
    return true;
}

bool ProductionLayoutStore::Fits(const StoredLayout& layout, const UnitProductionData& data)
{
    if (!layout.walls.empty() && layout.walls.size() != data.modules.size())
        return false;
    const auto moduleFits = [&data](const auto& row) { return ValidModule(row.module, data); };
    return std::all_of(layout.modules.begin(), layout.modules.end(), moduleFits) &&
           std::all_of(layout.walls.begin(), layout.walls.end(), moduleFits) &&
           std::all_of(layout.reinforcements.begin(), layout.reinforcements.end(), moduleFits) &&
           std::all_of(layout.omegas.begin(), layout.omegas.end(),
                       [&](const StoredLayout::Omega& row) { return moduleFits(row) && ValidWall(row.wall); });
}

bool ProductionLayoutStore::ApplyToModules(const StoredLayout& layout, UnitProductionData& data)
{
    if (!Fits(layout, data))
        return false;
    for (const StoredLayout::Module& row : layout.modules)
        ApplyDimensions(row, data.modules[static_cast<size_t>(row.module)]);
    if (!layout.omegas.empty()) {
        for (infoPannelliSezione& module : data.modules) {
            for (infoPareteSezione& wall : module.walls)
                wall.Omega.clear();
        }
    }
    for (const StoredLayout::Omega& row : layout.omegas)
        AddOmegaProfile(data.modules[static_cast<size_t>(row.module)].walls[static_cast<size_t>(row.wall)], row.omega);
    if (!layout.reinforcements.empty()) {
        for (infoPannelliSezione& module : data.modules)
            module.reinforcements.clear();
        for (const StoredLayout::Reinforcement& row : layout.reinforcements) {
            std::vector<infoRinforzo>& bars = data.modules[static_cast<size_t>(row.module)].reinforcements;
            bars.push_back(row.bar);
            bars.back().index = static_cast<int>(bars.size()) - 1;
        }
        data.reinforcementsEdited = true;
    }
    for (const StoredLayout::Walls& row : layout.walls) {
        infoPannelliSezione& module = data.modules[static_cast<size_t>(row.module)];
        module.wallShown = row.shown;
        for (size_t w = 0; w < module.walls.size(); ++w) {
            if (!row.shown[w]) {
                module.walls[w].Sviluppi.clear();
                module.walls[w].Omega.clear();
            }
        }
    }
    return true;
}
