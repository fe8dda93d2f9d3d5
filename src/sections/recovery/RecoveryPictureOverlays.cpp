#include "sections/recovery/RecoveryPictureOverlays.h"

#include "sections/core/IUnitGeometry.h"
#include "sections/recovery/CRecuperatoreSect.h"
#include "sections/recovery/CSerrandeSect.h"
#include "sections/recovery/RecoveryDamperCodes.h"

#include <cmath>

namespace {

using namespace RecoveryDamperCodes;

constexpr int kTopPosition = 584;       // accessory 220: the damper sits on the top wall
constexpr int kOutsideDamper = 587;     // accessory 221: the damper stands outside the casing
constexpr int kInsideDamper = 589;      // accessory 221: the damper stands inside the casing
constexpr int kBypassAccessory = 89;
constexpr int kBypassBeside = 525;
constexpr int kRecirculationTop = 645;  // accessory 121: drawn on the top wall, right
constexpr int kRecirculationTopLeft = 644;

// One damper's choices with the questions its pictures ask.
struct DamperView
{
    RecoveryPictureOverlays::DamperChoice c;

    bool Drawn() const { return c.fitted != kOpeningOnly; }
    bool Inside() const { return c.fitted == kInsideDamper; }
    bool Outside() const { return c.fitted == kOutsideDamper; }
};

RecoveryPictureOverlays::DamperChoice ChoiceOf(const CBaseSect& damper)
{
    RecoveryPictureOverlays::DamperChoice c;
    c.position = damper.GetAccessoryValue(kPositionAccessory);
    c.fitted = damper.GetAccessoryValue(kFittedAccessory);
    c.filter = damper.GetAccessoryValue(kFilterAccessory) != kNoFilter;
    c.louvre = damper.GetAccessoryValue(kLouvreAccessory) == kLouvreFitted;
    c.joint = damper.GetAccessoryValue(kJointAccessory) == kJointFitted;
    return c;
}

// Collects the pictures of one section; a picture the folder lacks is left out.
class OverlayList
{
public:
    OverlayList(const PictureSizeOf& sizeOf, double width) : m_sizeOf(sizeOf), m_width(width) {}

    QSizeF Size(const QString& name) const { return m_sizeOf(name); }
    double Width() const { return m_width; }
    void Add(const QString& name, const QRectF& rect, bool drawn = true)
    {
        if (drawn && !Size(name).isEmpty())
            m_list.push_back({name, rect});
    }
    PictureOverlays Take() { return std::move(m_list); }

private:
    const PictureSizeOf& m_sizeOf;
    const double m_width;
    PictureOverlays m_list;
};

// Louvre, then joint, outwards from `edge` at the height of `band` (left: to the left).
void AddSideOptions(OverlayList& list, const DamperView& d, double edge, const QRectF& band, bool left)
{
    const auto place = [&](const QString& name, bool fitted) {
        const double w = list.Size(name).width();
        if (!fitted || w <= 0)
            return;
        const double x = left ? edge - w : edge;
        list.Add(name, QRectF(x, band.top(), w, band.height()));
        edge = left ? x : x + w;
    };
    place(QStringLiteral("grigliap"), d.c.louvre);
    place(QStringLiteral("giuntov"), d.c.joint);
}

// Louvre, then joint, upwards from `edge` over the width of `band`.
void AddTopOptions(OverlayList& list, const DamperView& d, double edge, const QRectF& band)
{
    const auto place = [&](const QString& name, bool fitted) {
        const double h = list.Size(name).height();
        if (!fitted || h <= 0)
            return;
        list.Add(name, QRectF(band.left(), edge - h, band.width(), h));
        edge -= h;
    };
    place(QStringLiteral("grigliah"), d.c.louvre);
    place(QStringLiteral("giunto"), d.c.joint);
}

QRectF SideDamperBand(const QSizeF& s, double left, double right)
{
    const double top = std::floor(s.height() / 6);
    return QRectF(QPointF(left, top), QPointF(right, top + (right - left) * 1.12 / s.width() * s.height()));
}

void OutdoorFront(OverlayList& list, const DamperView& d)
{
    const QString name = QStringLiteral("salorizzontale");
    const QSizeF s = list.Size(name);
    if (s.isEmpty())
        return;
    const double pw = s.width();
    const double left = d.Inside() ? 10 : d.Drawn() ? -pw + 3 : 0;
    const double right = d.Inside() ? left + pw - 3 : d.Drawn() ? 0 : pw - 2;
    const QRectF band = SideDamperBand(s, left, right);
    list.Add(name, band, d.Drawn());
    const QString filter = QStringLiteral("filtrilatRec");
    if (d.c.filter) {
        const double r = (d.Inside() ? 4 : -10) + pw;
        list.Add(filter, QRectF(r + 4, band.top(), list.Size(filter).width(), band.height()));
    }
    AddSideOptions(list, d, d.Inside() ? 0 : band.left(), band, true);
}

void ExhaustFront(OverlayList& list, const DamperView& d)
{
    const QString name = QStringLiteral("salorizzontale");
    const QSizeF s = list.Size(name);
    if (s.isEmpty())
        return;
    const double pw = s.width();
    const double xr = list.Width();
    const double right = d.Outside() ? xr + pw - 3 : d.Drawn() ? xr - 10 : xr;
    const double left = d.Outside() ? xr : right - (pw - 3);
    const QRectF band = SideDamperBand(s, left, right);
    list.Add(name, band, d.Drawn());
    const QString filter = QStringLiteral("filtrilatRecD");
    const QSizeF fs = list.Size(filter);
    if (d.c.filter && !fs.isEmpty()) {
        const double r = (d.Inside() ? 4 : -25) + pw;
        const double bottom = PictureOverlay::kNominalHeight - 30;
        list.Add(filter, QRectF(QPointF(r + 4, bottom - 0.6 * fs.height()), QPointF(r + 4 + fs.width(), bottom)));
    }
    AddSideOptions(list, d, d.Outside() ? band.right() : xr, band, false);
}

// Outdoor (left) or exhaust (right, yellow) damper on the top wall with its filter bank below.
void Top(OverlayList& list, const DamperView& d, bool exhaust)
{
    const QString name = !d.Drawn() ? QStringLiteral("serrsupRecForo")
                                    : exhaust ? QStringLiteral("serrsuprecGIALLO") : QStringLiteral("serrsuprec");
    const QSizeF s = list.Size(name);
    if (s.isEmpty())
        return;
    const double left = exhaust ? list.Width() - 0.01 * s.width() - s.width() : 0.01 * s.width();
    const double top = d.Outside() ? -s.height() : d.Inside() ? 7 : 0;
    const QRectF damper(left, top, s.width(), s.height());
    list.Add(name, damper, d.Drawn());
    AddTopOptions(list, d, d.Inside() ? 0 : damper.top(), damper);
    const QString filter = QStringLiteral("filtrisuprec");
    const QSizeF fs = list.Size(filter);
    if (d.c.filter && !fs.isEmpty()) {
        const double x = (exhaust ? std::floor(list.Width() / 2) : 0) + list.Width() * 0.1;
        list.Add(filter, QRectF(x, d.Inside() ? 23 : 10, fs.width(), fs.height()));
    }
}

bool FrontOrTop(int position) { return position == kFrontPosition || position == kTopPosition; }

void PlateRecirculation(OverlayList& list, int choice, bool bypassBeside)
{
    const double w = list.Width();
    const double h = PictureOverlay::kNominalHeight;
    if (choice == kRecirculationFitted || choice == kBypassRecirculation) {
        const QString name = QStringLiteral("salorizzontaleBLU");
        const QSizeF s = list.Size(name);
        const bool low = choice == kRecirculationFitted;
        const double right = w * (low ? 0.605 : 0.5);
        const double bottom = h - (low ? 0.1 : 0.74) * h;
        list.Add(name, QRectF(QPointF(right - s.width() + (low ? 3.5 : 3), bottom - s.height() + 9),
                              QPointF(right, bottom)));
    } else if (choice == kRecirculationTop || choice == kRecirculationTopLeft) {
        const QString name = QStringLiteral("salverticaleBLU");
        const QSizeF s = list.Size(name);
        const bool narrow = choice == kRecirculationTop && bypassBeside;
        const double left = choice == kRecirculationTopLeft ? 0.01 * w : narrow ? 0.74 * w : 0.71 * w;
        const double width = (narrow ? 0.59 : 0.63) * s.width();
        const double bottom = h - 0.555 * h;
        const double height = s.width() > 0 ? s.height() * 1.1 * width / s.width() : 0;
        list.Add(name, QRectF(left, bottom - height, width, height));
    }
}

} // namespace

PictureOverlays RecoveryPictureOverlays::Plate(const CRecuperatoreSect& section, const PictureSizeOf& sizeOf)
{
    if (section.IsOnTop())
        return {};
    PlateChoices choices;
    choices.outdoor = ChoiceOf(section.GetDamper(CRecuperatoreSect::kOutdoorDamper));
    choices.exhaust = ChoiceOf(section.GetDamper(CRecuperatoreSect::kExhaustDamper));
    choices.recirculation =
        section.GetDamper(CRecuperatoreSect::kRecirculationDamper).GetAccessoryValue(kRecirculationAccessory);
    choices.bypassBeside = section.GetAccessoryValue(kBypassAccessory) == kBypassBeside;
    choices.width = section.GetPictureWidth();
    return Plate(choices, sizeOf);
}

PictureOverlays RecoveryPictureOverlays::Plate(const PlateChoices& choices, const PictureSizeOf& sizeOf)
{
    OverlayList list(sizeOf, choices.width);
    const DamperView outdoor{choices.outdoor};
    const DamperView exhaust{choices.exhaust};
    if (FrontOrTop(outdoor.c.position) && FrontOrTop(exhaust.c.position)) {
        if (outdoor.c.position == kFrontPosition)
            OutdoorFront(list, outdoor);
        else
            Top(list, outdoor, false);
        if (exhaust.c.position == kFrontPosition)
            ExhaustFront(list, exhaust);
        else
            Top(list, exhaust, true);
    }
    PlateRecirculation(list, choices.recirculation, choices.bypassBeside);
    return list.Take();
}

PictureOverlays RecoveryPictureOverlays::Rotary(const CRecuperatoreSect& section, const PictureSizeOf& sizeOf)
{
    OverlayList list(sizeOf, section.GetPictureWidth());
    const int choice = section.GetDamper(CRecuperatoreSect::kRecirculationDamper)
                           .GetAccessoryValue(kRecirculationAccessory);
    const QString name = QStringLiteral("salverticaleBLU");
    const QSizeF s = list.Size(name);
    if (s.isEmpty() || (choice != kRecirculationTop && choice != kRecirculationTopLeft))
        return list.Take();
    const double r = list.Width();
    const double h = PictureOverlay::kNominalHeight;
    const IUnitGeometry* unit = section.GetUnitGeometry();
    const bool noReturnLower = unit && unit->GetDeckIndices().R.lastLower == -1;
    QRectF damper;
    if (choice == kRecirculationTop) {
        const double x0 = std::trunc(r * 0.57 + (noReturnLower ? 12 : 0));
        const double x1 = std::trunc(x0 + s.width() * 0.64);
        const double y1 = std::trunc(-std::floor((x1 - x0) * s.height() / s.width()));
        damper = QRectF(QPointF(x0, std::trunc(y1 - s.height() * 1.1 * (x1 - x0) / s.width())), QPointF(x1, y1));
    } else {
        const double x0 = std::trunc(r * 0.02);
        const double x1 = std::trunc(x0 + s.width() * 0.5);
        const double y1 = std::trunc(h - h * 1.02 - std::floor((x1 - x0) * s.height() / s.width()));
        damper = QRectF(QPointF(x0, std::trunc(y1 - s.height() * 1.5 * (x1 - x0) / s.width())), QPointF(x1, y1));
    }
    list.Add(name, damper);
    return list.Take();
}
