#include "pricing/CasingTextCodes.h"

#include "offer/COfferteRigheRowAccessor.h"

#include <QHash>
#include <map>

namespace {
constexpr int kTextUnitsOfMeasureLine = 102410;   // followed by the revision " 1.0"
constexpr int kTextTechnicalCompartment = 90450;
constexpr int kTextAnodised = 90181;
constexpr int kTextNotAnodised = 90180;
constexpr int kTextOfferConditions = 102600;
constexpr int kTextPacking = 104050;
constexpr int kTextFrameOnBase = 99140;
constexpr int kTextBaseFrame = 26371;
constexpr int kTextDrainTrays = 83320;
constexpr int kTextGasket = 101870;
constexpr int kTextNoGasket = 101880;
constexpr int kTextDrainSkin = 101810;
constexpr int kTextDrainSheet = 90381;
constexpr int kTextRightSide = 101200;
constexpr int kTextLeftSide = 101210;
constexpr int kTextMineralWool = 101220;
constexpr int kTextPolyurethane = 101230;
constexpr int kNoBaseFrame = 1;
constexpr int kSerieWithGasketChoice = 4;
const QString kNone = QStringLiteral("//");

using Choices = std::map<int, int>;   // option value -> text id

QString Choose(const Choices& choices, int value, const CasingTextCodes::TextLookup& text)
{
    const auto it = choices.find(value);
    return it == choices.end() ? QString() : text(it->second);
}

// Sheet materials of the inner and outer skins (codes 21, 22, 2130).
QString Material(int code, const CasingTextCodes::TextLookup& text)
{
    static const Choices materials{{1, 90390}, {2, 90370}, {3, 90380}, {4, 90375},
                                   {5, 90400}, {8, 90402}, {9, 90401}, {10, 90360}};
    return Choose(materials, code, text);
}

// Code 17: the profile of the frame by series; the first text of each pair is the anodised one.
QString Profile(const COfferteRigheRowAccessor& row, const CasingTextCodes::TextLookup& text)
{
    const bool anodised = row.ANODIZZAZIONE.value_or(0) != 0;
    const auto pick = [&](int withAnodising, int without) { return text(anodised ? withAnodising : without); };
    switch (row.Serie) {
    case 1: return pick(101970, 101960);
    case 2: return pick(101950, 101940);
    case 3: return pick(101920, 101910);
    case 4: {
        const bool thermalBreak = row.TAGLIOTERMICO.value_or(0) != 0;
        const bool rounded = row.arrotondato.value_or(0) != 0;
        if (thermalBreak)
            return rounded ? pick(101991, 101990) : pick(101996, 101980);
        return rounded ? pick(101994, 101993) : pick(101995, 101992);
    }
    default: return QString();
    }
}

QString PanelThickness(const COfferteRigheRowAccessor& row, const CasingTextCodes::TextLookup& text)
{
    if (row.SpessorePannelli == 4)
        return text(row.TAGLIOTERMICO.value_or(0) != 0 ? 101850 : 101851);
    return Choose({{1, 101860}, {2, 101840}, {3, 101830}}, row.SpessorePannelli, text);
}

// Code 23: size and variant of the technical compartment (tens and units digit of its code).
QString Compartment(const COfferteRigheRowAccessor& row, const CasingTextCodes::TextLookup& text)
{
    if (row.vanotecnico == 0)
        return kNone;
    const int size = row.vanotecnico / 10;
    const int variant = row.vanotecnico % 10;
    return text(size == 1 ? 90440 : size == 3 ? 90455 : 90451) + QLatin1Char(' ') + text(variant == 1 ? 90456 : 90457);
}

QString BaseFrame(const COfferteRigheRowAccessor& row, const CasingTextCodes::TextLookup& text)
{
    const int basamento = row.Basamento.value_or(kNoBaseFrame);
    if (basamento == kNoBaseFrame)
        return QString();
    QString out = Choose({{1, 26376}, {2, 26373}, {3, 26377}, {8, 26378}}, row.matbasamento.value_or(0), text);
    if (out.isEmpty())
        out = QStringLiteral(" ");
    static const QHash<int, QString> heights{{2, QStringLiteral(" 80 mm")}, {3, QStringLiteral(" 120 mm ")},
                                             {4, QStringLiteral(" 200 mm")}};
    return out + heights.value(basamento);
}

QString OuterSkin(const COfferteRigheRowAccessor& row, const CasingTextCodes::TextLookup& text)
{
    return Choose({{0, 101800}, {1, 101810}, {2, 101820}}, row.SPESPANEST.value_or(0), text);
}

QString DrainTrays(const COfferteRigheRowAccessor& row, const CasingTextCodes::TextLookup& text)
{
    const bool drains = row.FONDIDRENANTI.value_or(0) != 0;
    const bool built = row.Costruzione != 0;
    if (drains)
        return text(built ? 101998 : 101997);
    return text(built ? 168406 : 168407);
}

QString Insulation(const COfferteRigheRowAccessor& row, const CasingTextCodes::TextLookup& text)
{
    if (row.SpessorePannelli == 2)
        return text(row.Isolante == 1 ? 90108 : 90112);
    if (row.SpessorePannelli == 4)
        return text(row.Isolante == 1 ? 90111 : 90112);
    return QString();
}

QString IfSet(bool set, int id, const CasingTextCodes::TextLookup& text) { return set ? text(id) : QString(); }

using Rule = std::function<QString(const COfferteRigheRowAccessor&, const CasingTextCodes::TextLookup&)>;

const QHash<int, Rule>& Rules()
{
    using Row = COfferteRigheRowAccessor;
    using Text = CasingTextCodes::TextLookup;
    static const QHash<int, Rule> rules{
        {17, Profile},
        {18, [](const Row& r, const Text& t) { return t(r.Isolante == 1 ? kTextMineralWool : kTextPolyurethane); }},
        {19, [](const Row& r, const Text& t) {
             return r.Costruzione == 0 ? kNone
                                       : Choose({{1, 99100}, {2, 99110}, {3, 99120}, {4, 90375}, {6, 99130}}, r.Costruzione, t);
         }},
        {20, PanelThickness},
        {21, [](const Row& r, const Text& t) { return Material(r.MatInterno, t); }},
        {22, [](const Row& r, const Text& t) { return Material(r.MatEsterno, t); }},
        {23, Compartment},
        {30, [](const Row& r, const Text& t) { return t(r.latoispezione.value_or(0) == 1 ? kTextRightSide : kTextLeftSide); }},
        {31, [](const Row& r, const Text& t) { return t(r.latoattacchi == 1 ? kTextRightSide : kTextLeftSide); }},
        {32, [](const Row&, const Text& t) { return t(kTextUnitsOfMeasureLine) + QStringLiteral(" 1.0"); }},
        {60, DrainTrays},
        {191, [](const Row& r, const Text& t) { return IfSet(r.Costruzione != 0, kTextFrameOnBase, t); }},
        {192, [](const Row& r, const Text& t) { return IfSet(r.Basamento.value_or(kNoBaseFrame) != kNoBaseFrame, kTextBaseFrame, t); }},
        {193, BaseFrame},
        {194, [](const Row& r, const Text& t) { return IfSet(r.FONDIDRENANTI.value_or(0) != 0, kTextDrainTrays, t); }},
        {298, [](const Row& r, const Text& t) {
             return Choose({{1, 101190}, {2, 101180}, {3, 101170}, {4, 90375}, {8, 26162}}, r.Viteria, t);
         }},
        {299, [](const Row&, const Text& t) { return t(kTextOfferConditions); }},
        {318, [](const Row& r, const Text& t) { return IfSet(r.IMBALLAGGIO.value_or(0) != 0, kTextPacking, t); }},
        {569, Insulation},
        {1231, [](const Row& r, const Text& t) { return IfSet(r.vanotecnico != 0, kTextTechnicalCompartment, t); }},
        {2110, OuterSkin},
        {2120, [](const Row& r, const Text& t) { return r.FONDIDRENANTI.value_or(0) != 0 ? t(kTextDrainSkin) : OuterSkin(r, t); }},
        {2130, [](const Row& r, const Text& t) { return r.FONDIDRENANTI.value_or(0) != 0 ? t(kTextDrainSheet) : Material(r.MatInterno, t); }},
        {2131, [](const Row& r, const Text& t) {
             return t(r.Serie == kSerieWithGasketChoice || r.ESCLUDIGUARNIZIONE.value_or(0) != 0 ? kTextNoGasket : kTextGasket);
         }},
        {6001, [](const Row& r, const Text&) { return r.Isolante == 1 ? QStringLiteral("45") : QStringLiteral("90"); }},
        {10939, [](const Row& r, const Text&) {
             static const QHash<int, QString> heights{{1, QStringLiteral("/")}, {2, QStringLiteral("80")},
                                                      {3, QStringLiteral("120")}, {4, QStringLiteral("200")}};
             return heights.value(r.Basamento.value_or(kNoBaseFrame));
         }},
        {90180, [](const Row& r, const Text& t) { return t(r.ANODIZZAZIONE.value_or(0) != 0 ? kTextAnodised : kTextNotAnodised); }},
    };
    return rules;
}
} // namespace

std::optional<QString> CasingTextCodes::Value(const COfferteRigheRowAccessor& row, int code, const TextLookup& text)
{
    const auto it = Rules().constFind(code);
    if (it == Rules().constEnd())
        return std::nullopt;
    return (*it)(row, text);
}
