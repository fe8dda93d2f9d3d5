#pragma once
// The 3D engine of the export on OpenCASCADE: every part is a solid built from its parameters,
// stored once per distinct set of parameters (a part used again is placed again, not rebuilt)
// and placed in its module's assembly; module assemblies go into the unit assembly, which is
// written as one STEP AP214 file in millimetres with the parts' names and colours. Nothing is
// written unless the unit ends with commit. One per export; UI thread.
#include "production/export3d/C3DIntegrator.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class StepDocument;
class TopoDS_Shape;
class gp_Trsf;
class QColor;

class C3DStepIntegrator : public C3DIntegrator
{
public:
    static constexpr int kErrModuleTooShort = 31;   // shorter than two corners along the unit
    static constexpr int kErrModuleTooLow = 32;
    static constexpr int kErrModuleTooNarrow = 33;
    static constexpr int kErrNoUnitAssembly = 1;
    static constexpr int kErrPlacement = 2;

    // The model is written to `path` (a ".step" file) when the unit ends with commit.
    explicit C3DStepIntegrator(QString path);
    ~C3DStepIntegrator() override;

    int BeginUnit() override;
    int EndUnit(bool commit, QString& error) override;
    int OpenUnitAssembly(const QString& unitName) override;
    int BuildModuleAssembly(int moduleIndex) override;
    int BuildUnitBase(int moduleIndex) override;
    int AddOmegaProfiles(int moduleIndex) override;
    int AddPanels(int moduleIndex) override;
    int AddPlacedPart(int moduleIndex, const PlacedSheetPart& placed) override;
    int AddSectionComponents(int moduleIndex, const CBaseSect& section, double offset) override;
    QString ErrorText(int code) const override;

    // Distinct parts and placements made so far (for the export's report and its tests).
    int PartCount() const;
    int PlacementCount() const;

    // The placement of a sheet-metal part of orientation `family` and `code` (ROTY for family
    // 2) at (x, y, z) of its module: exact quarter turns about the module's axes, then the move.
    static gp_Trsf SheetMetalPlacement(int family, int code, double rotY, double x, double y, double z);

private:
    // The part of `key` (every parameter of the part), built by `build` the first time; its
    // name is `name`, made unique when another part already carries it.
    int Prototype(const QString& key, const QString& name, const QColor& colour, const std::function<TopoDS_Shape()>& build);
    bool Place(int moduleIndex, int part, const gp_Trsf& placement);
    bool PlaceAt(int moduleIndex, int part, double x, double y, double z);
    // `bendSides` is the part's "Lato pieghe" (FlangeSides); empty: every flange the usual way.
    int PlaceSheet(int moduleIndex, const QString& code, int number, const std::vector<double>& values,
                   double thickness, const gp_Trsf& placement, const QString& bendSides = QString());

    QString m_path;
    std::unique_ptr<StepDocument> m_doc;
    int m_unit = -1;
    std::vector<int> m_moduleAssemblies;   // by module index, -1 not built
    QHash<QString, int> m_parts;           // key of every parameter -> part
    QSet<QString> m_names;
};
