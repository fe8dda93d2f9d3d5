#pragma once
// Reads a STEP file back with OpenCASCADE's own reader, independently of the writer's code:
// the top assembly, its module assemblies with their bounding boxes, and every placed part with
// its name, bounding box, volume (mm, mm³) and colour, all in the unit's frame.
#include <QColor>
#include <QString>

#include <array>
#include <vector>

struct ReadBox
{
    std::array<double, 3> min{};
    std::array<double, 3> max{};
    double Size(int axis) const { return max[static_cast<size_t>(axis)] - min[static_cast<size_t>(axis)]; }
};

struct ReadPart
{
    QString name;
    ReadBox box;
    double volume = 0.0;
    QColor colour;   // the part's own colour; invalid when the file gives it none
};

struct ReadModule
{
    QString name;
    ReadBox box;
    std::vector<ReadPart> parts;
};

struct ReadModel
{
    bool ok = false;
    QString unitName;
    ReadBox box;
    std::vector<ReadModule> modules;
    int distinctParts = 0;
    int PlacedParts() const
    {
        int n = 0;
        for (const ReadModule& m : modules)
            n += static_cast<int>(m.parts.size());
        return n;
    }
};

ReadModel ReadStepModel(const QString& path);
