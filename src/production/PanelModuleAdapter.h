#pragma once
// A module record as the sections see it while they add their panel divisions and mark their
// panels: walls 0 to 5 of the interface are the module's walls 1 to 6. Borrows the module for
// one pass; UI thread only.
// It also carries the module's wall record for the recuperators.
#include "production/infoPannelliSezione.h"
#include "sections/core/IPanelModule.h"
#include "sections/core/IPanelWallRecord.h"

#include <optional>

class PanelModuleAdapter : public IPanelModule, public IPanelWallRecord
{
public:
    // `objectCounter` is the unit's drawing-object counter, kept across modules; without one the
    // adapter numbers the objects of its own pass from 1.
    explicit PanelModuleAdapter(infoPannelliSezione& module, int* objectCounter = nullptr)
        : m_module(module), m_pObjectCounter(objectCounter ? objectCounter : &m_nOwnCounter)
    {
    }

    double GetSectionStart() const override { return m_module.sectionStart; }
    int GetVariantCode() const override { return m_module.piece; }
    int GetWallCount() const override { return static_cast<int>(m_module.walls.size()); }
    void SetCompletionFlag(bool set) override { m_module.completed = set; }
    void SetEndMark(int which, bool set) override;
    void SetLevelEndMark(bool set) override { m_module.levelEndMark = set; }
    bool IsSplitFlag() const override { return m_module.splitFlag; }
    double GetModuleLength() const override { return m_module.length; }
    void SetModuleLength(double length) override { m_module.length = length; }
    void SetHalfDimension(double half) override { m_module.halfDimension = half; }
    void AddOmegaProfile(int wall, const OmegaProfileRecord& omega) override;
    void AddDimension(const CadDimensionRecord& dimension) override;
    int GetPanelCount(int wall) const override;
    int GetPanelMark(int wall, int index) const override;
    void SetPanelMark(int wall, int index, int mark) override;
    void SetSectionStart(double start) override;
    void SetReferenceHeight(double height) override { m_module.heightOverride = height; }
    bool IsOpeningFlag(int which) const override;
    void SetOpeningFlag(int which, bool set) override;
    void SetOpeningPosition(double position) override { m_module.recoveryWall.openingPosition = position; }
    void SetDamperDivisionFlag(int damper, bool set) override;
    void SetJunctionFlag(bool set) override { m_module.recoveryWall.junctionFlag = set; }
    void AddOpeningCutOut(int wall, int index, double x, double y, double width, double height,
                          int sectionNo) override;
    void AddCadEntity(const infoOggettiCad& entity) override;
    void AddFinBlock(int wall, double x, double y, double rotation, int sectionNo, int objectNo) override;
    void AddSectionBlock(const SectionBlockRecord& block) override;
    void AddMissingPriceCode(const QString& code) override;
    int NextObjectNumber() override { return ++*m_pObjectCounter; }
    double GetHeightOverride() const override { return m_module.heightOverride; }
    double GetPanelStart(int wall, int index) const override;
    double GetPanelOpening(int wall, int index, bool along) const override;

    // The piece over a section (piece 1) is built along the deck from the deck's start and
    // moved to its own start afterwards (ModuleDivision). A section that sets its own section
    // start in it measures from the piece's start, `at` along the deck: the profiles it adds
    // along the module from then on are moved there.
    void PieceStartsAt(double at) { m_pieceStart = at; }

    // A section's block as AddSectionBlock keeps it in the module's drawing records.
    static SectionBlockRecord SectionBlockOf(const infoDwg& record);

    static constexpr int kDimensionEntity = 6;
    static inline const QString kFinBlock = QStringLiteral("Aletta");

private:
    // The panel `index` of interface wall `wall`; null (logged) outside the lists.
    const svilPann* Panel(int wall, int index) const;
    bool IsWall(int wall) const { return wall >= 0 && wall < GetWallCount(); }

    infoPannelliSezione& m_module;
    std::optional<double> m_pieceStart;
    bool m_measuredFromPiece = false;
    int m_nOwnCounter = 0;
    int* m_pObjectCounter;
};
