#include "production/SectionMirroring.h"

#include "platform/cad/CadDrawing.h"
#include "sections/core/CBaseSect.h"
#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"

#include <QStringList>

namespace {

// Compared letter for letter, as the layers are named.
const QStringList kFrameLayers = {
    QStringLiteral("ANGOLO"),        QStringLiteral("ANGOLI"),        QStringLiteral("PROFILI"),
    QStringLiteral("PROFILIOMEGA"),  QStringLiteral("OMEGA"),         QStringLiteral("QUOTE"),
    QStringLiteral("QUOTESECUTIVO"), QStringLiteral("QUOTEPANNELLI"), QStringLiteral("SEZIONI"),
    QStringLiteral("PANNELLIP"),     QStringLiteral("TESTOOVU"),      QStringLiteral("FLANGES")};

} // namespace

bool SectionMirroring::KeepsOrientation(const CadEntity& graphic)
{
    const CadEntityKind kind = graphic.Kind();
    return kind == CadEntityKind::Dimension || kind == CadEntityKind::Leader || kind == CadEntityKind::Text ||
           kFrameLayers.contains(graphic.Layer(), Qt::CaseSensitive);
}

bool SectionMirroring::TurnsModule(const infoPannelliSezione& module, int face, bool stackedOrSplit)
{
    const bool turningFace = ModuleFace::IsSide(face) || face == ModuleFace::kTop;
    return module.returnPart && stackedOrSplit && turningFace;
}

bool SectionMirroring::RunsMirrored(const infoPannelliSezione& module, int face, bool stacked)
{
    return stacked && module.upperLine && !ModuleFace::IsFront(face);
}

void SectionMirroring::MirrorSections(const infoPannelliSezione& module, const FaceFrame& frame, int junctionPosition)
{
    double run = frame.x0 + frame.p1;
    for (const CBaseSect* section : module.sections) {
        if (!section || (section->IsOnTop() != module.upperLine && section->GetPosition() != junctionPosition))
            continue;
        double length = section->GetLength();
        const IUnitGeometry* unit = section->GetUnitGeometry();
        if (unit && section->IsModuleEnd()) {
            const CBaseSect* next = unit->FindNextSectionOfGroup(section->GetPosition(), 1);
            if (next && next->GetKind() != kJunction)
                length += next->GetLength();
        }
        if (section->IsPictureMirrored())
            MirrorAbout({section->GetPosition()}, run + length / 2.0);
        run += length;
    }
}

double SectionMirroring::ModuleAxis(const FaceFrame& frame, bool split, double upperRun)
{
    if (split)
        return (frame.x0 - upperRun) / 2.0 + upperRun + frame.p1;
    return (frame.x0 + ModuleFaceDrawer::OuterEnd(frame)) / 2.0;
}

void SectionMirroring::MirrorModule(const infoPannelliSezione& module, double axis)
{
    std::set<int> sections;
    for (const CBaseSect* section : module.sections)
        if (section)
            sections.insert(section->GetPosition());
    MirrorAbout(sections, axis);
}

void SectionMirroring::MirrorAbout(const std::set<int>& sections, double axis)
{
    const QString sectionTag = QString::fromLatin1(kSectionTag);
    const QString mirrorTag = QString::fromLatin1(kMirrorTag);
    m_drawing.ClearSelection();
    for (int i = m_first; i < m_drawing.Count(); ++i) {
        CadEntity* graphic = m_drawing.Item(i);
        const CadProperties& tags = graphic->Properties();
        if (KeepsOrientation(*graphic) || tags.Value(mirrorTag).toInt() == 1 || !tags.Has(sectionTag) ||
            !sections.count(tags.Value(sectionTag).toInt()))
            continue;
        graphic->Properties().Set(mirrorTag, 1);
        m_drawing.Select(graphic->Id());
    }
    const CadExtents box = m_drawing.SelectionExtents();
    if (!box.IsEmpty()) {
        // moved so that its middle stands where the axis turns it to, then turned about its own
        // middle: every x lands on MirroredX
        const double centre = box.Centre().x();
        m_drawing.MoveSelection(MirroredX(centre, axis) - centre, 0.0);
        m_drawing.MirrorSelection(true);
    }
    m_drawing.ClearSelection();
}
