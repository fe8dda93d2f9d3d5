#pragma once
// A 3D assembly document written as STEP AP214 in millimetres: named, coloured parts (each
// stored once and placed as often as needed), named assemblies holding placed parts and
// assemblies, and the writer. Parts and assemblies are known by the ids this class hands out.
// OpenCASCADE stays inside the .cpp: callers pass shapes and placements by reference only.
// One document per export; UI or worker thread, not shared.
#include <QColor>
#include <QString>

#include <memory>

class TopoDS_Shape;
class gp_Trsf;

class StepDocument
{
public:
    using Id = int;

    StepDocument();
    ~StepDocument();
    StepDocument(const StepDocument&) = delete;
    StepDocument& operator=(const StepDocument&) = delete;

    // A part: the solid `shape` named `name`, coloured `colour`; its id.
    Id AddPart(const QString& name, const TopoDS_Shape& shape, const QColor& colour);
    // An empty assembly named `name`; its id.
    Id AddAssembly(const QString& name);
    // Places part or assembly `child` in `assembly` at `placement` (child coordinates to the
    // assembly's); false when either id is unknown or `assembly` is a part.
    bool AddComponent(Id assembly, Id child, const gp_Trsf& placement);

    int PartCount() const;        // distinct parts
    int PlacementCount() const;   // placed components over every assembly

    // Writes the document to `path` whole or not at all: into a temporary file beside it,
    // renamed over `path` once the writer has finished. False, `error` filled and `path` left
    // as it was, on failure.
    bool Write(const QString& path, QString& error);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};
