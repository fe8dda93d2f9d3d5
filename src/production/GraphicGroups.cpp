/*
 * Gathers entity ids by group number and later turns each group into a block through the drawing's
 * selection, which is left empty afterwards. Since ids are held instead of pointers, one that the
 * drawing no longer finds is skipped. Each name is looked up just before its block is made,
 * because the search sees only blocks already defined.
 */
#include "production/GraphicGroups.h"

#include "platform/cad/CadDrawing.h"

#include <algorithm>

namespace {
constexpr const char* kSectionTag = "IDSECTION";
}

void GraphicGroups::Add(int group, const CadEntity* graphic)
{
    if (group < 0 || !graphic)
        return;
    // The search covers every group, so a graphic added again under another number stays in its
    // first group.
    for (const auto& [number, ids] : m_groups) {
        if (std::find(ids.begin(), ids.end(), graphic->Id()) != ids.end())
            return;   // already gathered into a group
    }
    m_groups[group].push_back(graphic->Id());
}

QString GraphicGroups::NextName() const
{
    int n = 1;
    while (m_drawing.Block(QStringLiteral("%1%2").arg(QLatin1String(kNamePrefix)).arg(n)))
        ++n;
    return QStringLiteral("%1%2").arg(QLatin1String(kNamePrefix)).arg(n);
}

std::vector<CadEntity*> GraphicGroups::MakeBlocks()
{
    std::vector<CadEntity*> references;
    for (const auto& [number, ids] : m_groups) {
        m_drawing.ClearSelection();
        QString layer;
        QVariant section;
        bool oneSection = true;
        for (const int id : ids) {
            const CadEntity* graphic = m_drawing.Find(id);
            if (!graphic)
                continue;
            if (layer.isEmpty())
                layer = graphic->Layer();
            const QVariant own = graphic->Properties().Value(QString::fromLatin1(kSectionTag));
            // Two different valid values, say 3 and 4, leave the reference without a section.
            if (!section.isValid())
                section = own;
            else if (own != section)
                oneSection = false;
            m_drawing.Select(id);
        }
        const QString name = NextName();
        CadEntity* reference = m_drawing.CreateBlockFromSelection(name);
        m_drawing.ClearSelection();
        // A group without a block is left out, so the result can be shorter than the group list.
        if (!reference)
            continue;
        reference->SetLayer(layer);
        reference->Properties().Set(QStringLiteral("Info"), name);
        if (oneSection && section.isValid())
            reference->Properties().Set(QString::fromLatin1(kSectionTag), section);
        references.push_back(reference);
    }
    m_groups.clear();
    return references;
}
