#pragma once
// The names and sizes of the standard pieces of one module of the 3D model: frame profile,
// omega profile, corner piece and panel codes, the corner size in each direction, the profile
// sizes and width and the frame offsets (mm). A plain value.
#include "production/StandardPartRecord.h"

#include <QString>
#include <array>

struct CModuleInfo
{
    QString frameProfileCode = QStringLiteral("P140-2500");
    QString omegaProfileCode = QStringLiteral("P240-2500");
    QString cornerCode = QStringLiteral("AC430-2500");
    QString templateName = QStringLiteral("modulo");
    QString panelCode = QStringLiteral("PANN40");
    QString door2Code = QStringLiteral("DOOR240");
    QString door1Code = QStringLiteral("DOOR140");
    std::array<double, 3> cornerSizes{60.0, 60.0, 60.0};   // along the length, height, depth
    std::array<double, 3> profileSizes{};
    double profileWidth = 40.0;
    std::array<double, 3> frameOffsets{};

    // The codes and sizes of a standard-part record: texts 2, 3, 4, 6, 7, 8 and numbers 1 to 10.
    void Take(const StandardPartRecord& record)
    {
        frameProfileCode = record.texts[1];
        omegaProfileCode = record.texts[2];
        cornerCode = record.texts[3];
        panelCode = record.texts[5];
        door2Code = record.texts[6];
        door1Code = record.texts[7];
        cornerSizes = {record.numbers[0], record.numbers[1], record.numbers[2]};
        profileSizes = {record.numbers[3], record.numbers[4], record.numbers[5]};
        profileWidth = record.numbers[6];
        frameOffsets = {record.numbers[7], record.numbers[8], record.numbers[9]};
    }
    // The record these values fill (texts 1 and 5 empty).
    StandardPartRecord Record() const
    {
        StandardPartRecord r;
        r.texts = {QString(), frameProfileCode, omegaProfileCode, cornerCode, templateName, panelCode, door2Code, door1Code};
        r.numbers = {cornerSizes[0], cornerSizes[1], cornerSizes[2], profileSizes[0], profileSizes[1], profileSizes[2],
                     profileWidth, frameOffsets[0], frameOffsets[1], frameOffsets[2]};
        return r;
    }
};
