#include "sections/misc/MixingBoxPictureOverlays.h"

#include "sections/core/IUnitGeometry.h"
#include "sections/core/SectionKind.h"
#include "sections/core/SectionPictureNames.h"
#include "sections/misc/CCamereMiscela.h"

namespace {

constexpr int kGrilleAccessory = 22;
constexpr int kJointAccessory = 23;
constexpr int kSecondJointAccessory = 39;
constexpr int kOpeningAccessory = 268;
constexpr int kTopWall = 61;
constexpr int kTopWallVertical = 477;
constexpr int kFront = 63;
constexpr int kPartTopWall = 93;
constexpr int kPartTopWallVertical = 482;
constexpr int kPartFront = 229;
constexpr double kJointLeft = 0.1;       // of the box's width
constexpr double kJointWidth = 0.65;
constexpr double kRunEndBand = 0.48;     // of the box's height: the side pictures at a run end

SectionPictureNames::MixingPartInput PartInput(const CCamereMiscela& part, const CCamereMiscela& box)
{
    SectionPictureNames::MixingPartInput input;
    input.kind = part.GetKind();
    input.grille = part.GetAccessoryValue(kGrilleAccessory);
    input.joint = part.GetAccessoryValue(kJointAccessory);
    input.secondDamperJoint = part.GetAccessoryValue(kSecondJointAccessory);
    input.opening = part.GetAccessoryValue(kOpeningAccessory);
    if (const CCamereMiscela* inner = box.GetReturnDamper(); inner && &part == &box)
        input.innerPartSecondDamperJoint = inner->GetAccessoryValue(kSecondJointAccessory);
    return input;
}

class BoxOverlays
{
public:
    BoxOverlays(const CCamereMiscela& box, const PictureSizeOf& sizeOf)
        : m_box(box), m_sizeOf(sizeOf), m_width(box.GetPictureWidth())
    {
    }

    // The joint above a damper on the top wall, over the middle of the box.
    void TopJoint(const CCamereMiscela& part)
    {
        const std::optional<QString> name = SectionPictureNames::TopJointName(PartInput(part, m_box));
        const QSizeF s = name ? m_sizeOf(*name) : QSizeF();
        if (s.isEmpty())
            return;
        const double width = m_width * kJointWidth;
        const double height = width * s.height() / s.width();
        m_list.push_back({*name, QRectF(m_width * kJointLeft, -height, width, height)});
    }

    // The grille, then the joint, outwards from the box's side.
    void FrontOptions(const CCamereMiscela& part)
    {
        const SectionPictureNames::MixingPartInput input = PartInput(part, m_box);
        const bool right = OnRightSide(part);
        const bool runEnd = m_box.IsLevelStart() || m_box.IsLevelEnd();
        const double height = PictureOverlay::kNominalHeight * (runEnd ? kRunEndBand : 1.0);
        double edge = right ? m_width : 0.0;
        for (const std::optional<QString>& name :
             {SectionPictureNames::GrilleName(input), SectionPictureNames::SideJointName(input)}) {
            const QSizeF s = name ? m_sizeOf(*name) : QSizeF();
            if (s.isEmpty())
                continue;
            const double w = height * s.width() / s.height();
            const double left = right ? edge : edge - w;
            m_list.push_back({*name, QRectF(left, 0, w, height)});
            edge = right ? left + w : left;
        }
    }

    // The recirculation damper of a three-damper box, across the middle of the box.
    void Recirculation(bool stacked)
    {
        const QString name = stacked ? QStringLiteral("salverticaleBLU") : QStringLiteral("salorizzontaleBLU");
        const QSizeF s = m_sizeOf(name);
        if (s.isEmpty())
            return;
        const double height = PictureOverlay::kNominalHeight * 0.6;
        const double width = stacked ? m_width * kJointWidth : height * s.width() / s.height();
        const double h = stacked ? width * s.height() / s.width() : height;
        m_list.push_back({name, QRectF((m_width - width) / 2, (PictureOverlay::kNominalHeight - h) / 2, width, h)});
    }

    PictureOverlays Take() { return std::move(m_list); }

private:
    bool OnRightSide(const CCamereMiscela& part) const
    {
        const IUnitGeometry* unit = m_box.GetUnitGeometry();
        const int levelSplit = unit ? unit->GetLevelSplitIndex() : -1;
        return (unit && unit->IsStacked()) || (levelSplit != -1 && part.GetPosition() > levelSplit)
               || (m_box.IsLevelEnd() && m_box.GetPosition() >= 2);
    }

    const CCamereMiscela& m_box;
    const PictureSizeOf& m_sizeOf;
    const double m_width;
    PictureOverlays m_list;
};

void OwnDamper(BoxOverlays& list, const CCamereMiscela& box, int location)
{
    if (location == kTopWall || location == kTopWallVertical || location == kPartTopWall
        || location == kPartTopWallVertical)
        list.TopJoint(box);
    else if (location == kFront || location == kPartFront)
        list.FrontOptions(box);
}

} // namespace

PictureOverlays MixingBoxPictureOverlays::Of(const CCamereMiscela& box, const PictureSizeOf& sizeOf)
{
    BoxOverlays list(box, sizeOf);
    if (box.GetOwner())
        return list.Take();
    const int kind = box.GetKind();
    if (kind == kMixingBox3) {
        OwnDamper(list, box, box.GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory));
        const CCamereMiscela* recirculation = box.GetReturnDamper();
        if (recirculation && recirculation->GetAccessoryValue(CCamereMiscela::kRecirculationTypeAccessory)
                                 != CCamereMiscela::kNoRecirculationValue) {
            const IUnitGeometry* unit = box.GetUnitGeometry();
            list.Recirculation(unit && unit->IsStacked());
        }
        return list.Take();
    }
    OwnDamper(list, box, box.GetAccessoryValue(CCamereMiscela::kLocationAccessory));
    if (const CCamereMiscela* returnPart = box.GetReturnDamper(); kind == kMixingBox2 && returnPart) {
        const int location = returnPart->GetAccessoryValue(CCamereMiscela::kThreeBoxLocationAccessory);
        if (location == kPartTopWall)
            list.TopJoint(*returnPart);
        else if (location == kPartFront)
            list.FrontOptions(*returnPart);
    }
    return list.Take();
}
