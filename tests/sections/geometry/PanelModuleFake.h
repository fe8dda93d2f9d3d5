#pragma once
// A module record for the panel-division tests: six walls of omega profiles (an equal profile
// is kept once, as the panelisation keeps it), a settable section start and variant code,
// and the wall record of the recuperators.
#include "sections/core/IPanelModule.h"
#include "sections/core/IPanelWallRecord.h"

#include <QStringList>

#include <array>
#include <vector>

class PanelModuleFake : public IPanelModule, public IPanelWallRecord
{
public:
    double GetSectionStart() const override { return m_dStart; }
    int GetVariantCode() const override { return m_nVariant; }
    int GetWallCount() const override { return m_nWalls; }
    void SetCompletionFlag(bool set) override { m_bComplete = set; }
    void SetEndMark(int which, bool set) override { m_abEndMarks.at(static_cast<size_t>(which - 1)) = set; }
    void SetLevelEndMark(bool set) override { m_bLevelEnd = set; }
    bool IsSplitFlag() const override { return m_bSplit; }
    double GetModuleLength() const override { return m_dModuleLength; }
    void SetModuleLength(double length) override { m_dModuleLength = length; }
    void SetHalfDimension(double half) override { m_dHalf = half; }
    void AddOmegaProfile(int wall, const OmegaProfileRecord& omega) override;
    void AddDimension(const CadDimensionRecord& dimension) override { m_dimensions.push_back(dimension); }
    int GetPanelCount(int wall) const override { return static_cast<int>(Panels(wall).size()); }
    int GetPanelMark(int wall, int index) const override { return Panels(wall).at(static_cast<size_t>(index)).mark; }
    void SetPanelMark(int wall, int index, int mark) override
    {
        m_panels.at(static_cast<size_t>(wall)).at(static_cast<size_t>(index)).mark = mark;
    }
    void AddCadEntity(const infoOggettiCad& entity) override { m_entities.push_back(entity); }
    void AddFinBlock(int wall, double x, double y, double rotation, int sectionNo, int objectNo) override
    {
        m_fins.push_back({wall, x, y, rotation, sectionNo, objectNo});
    }
    void AddSectionBlock(const SectionBlockRecord& block) override { m_blocks.push_back(block); }
    void AddMissingPriceCode(const QString& code) override { m_missingPriceCodes << code; }
    int NextObjectNumber() override { return ++m_nObjects; }
    double GetHeightOverride() const override { return m_dHeightOverride; }
    double GetPanelStart(int wall, int index) const override { return Panels(wall).at(static_cast<size_t>(index)).start; }
    double GetPanelOpening(int wall, int index, bool along) const override
    {
        const Panel& panel = Panels(wall).at(static_cast<size_t>(index));
        return (along ? panel.length : panel.height) + kEdgeGaps;
    }
    static constexpr double kEdgeGaps = 3.0;   // mm: 1.5 each side, as the panelisation leaves them

    void SetSectionStart(double start) override { m_dStart = start; }
    void SetReferenceHeight(double height) override { m_dHeightOverride = height; }
    bool IsOpeningFlag(int which) const override { return m_abOpening.at(static_cast<size_t>(which - 1)); }
    void SetOpeningFlag(int which, bool set) override { m_abOpening.at(static_cast<size_t>(which - 1)) = set; }
    void SetOpeningPosition(double position) override { m_dOpening = position; }
    void SetDamperDivisionFlag(int damper, bool set) override { m_abDamperDivisions.at(static_cast<size_t>(damper)) = set; }
    void SetJunctionFlag(bool set) override { m_bJunction = set; }
    void AddOpeningCutOut(int wall, int index, double x, double y, double width, double height, int) override
    {
        m_cutOuts.push_back({wall, index, x, y, width, height});
    }

    // Every profile with the wall it stands on, walls in order.
    struct Placed
    {
        int wall;
        OmegaProfileRecord omega;
    };
    std::vector<Placed> All() const;

    struct Panel
    {
        double length;
        double height;
        int mark = 0;
        double start = 0.0;   // mm along the wall
    };
    const std::vector<Panel>& Panels(int wall) const { return m_panels.at(static_cast<size_t>(wall)); }

    double m_dStart = 0.0;
    int m_nVariant = 0;
    int m_nWalls = kWallCount;
    bool m_bComplete = true;
    std::array<bool, 2> m_abEndMarks{};
    bool m_bLevelEnd = false;
    bool m_bSplit = false;
    double m_dModuleLength = 0.0;
    double m_dHalf = 0.0;
    std::array<bool, 2> m_abOpening{};
    double m_dOpening = 0.0;
    std::array<bool, 2> m_abDamperDivisions{};
    bool m_bJunction = false;
    struct CutOut
    {
        int wall;
        int index;
        double x, y, width, height;
    };
    std::vector<CutOut> m_cutOuts;
    std::array<std::vector<OmegaProfileRecord>, kWallCount> m_walls;
    std::array<std::vector<Panel>, kWallCount> m_panels;
    std::vector<CadDimensionRecord> m_dimensions;

    struct Fin
    {
        int wall;
        double x;
        double y;
        double rotation;
        int sectionNo;
        int objectNo;
    };
    std::vector<infoOggettiCad> m_entities;
    std::vector<Fin> m_fins;
    std::vector<SectionBlockRecord> m_blocks;
    int m_nObjects = 0;
    QStringList m_missingPriceCodes;
    double m_dHeightOverride = 0.0;
};
