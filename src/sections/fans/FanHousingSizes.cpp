#include "sections/fans/FanHousingSizes.h"

#include <array>

namespace {

// The second maker's housings, by impeller size: A, B, outlet width, width, outlet height, kg,
// shaft, the drawing's D and C.
constexpr std::array<FanHousing, 28> kGebhardtHousings{{
    {160, 286, 300, 205, 345, 205, 6, 20, 183, 141},     {180, 322, 336, 229, 370, 229, 7, 20, 203, 154},
    {200, 343, 370, 256, 420, 256, 9, 20, 224, 163},     {225, 382, 415, 288, 450, 288, 10, 20, 252, 182},
    {250, 419, 461, 322, 485, 322, 13, 20, 278, 195},    {280, 466, 518, 361, 555, 361, 18, 25, 311, 215},
    {315, 518, 578, 404, 600, 404, 22, 25, 348, 236},    {355, 578, 655, 453, 675, 453, 29, 30, 394, 261},
    {400, 649, 736, 507, 725, 507, 38, 30, 443, 290},    {450, 725, 827, 569, 815, 569, 50, 35, 498, 322},
    {500, 800, 918, 638, 885, 638, 65, 35, 551, 352},    {560, 891, 1030, 715, 1000, 715, 86, 40, 619, 390},
    {630, 996, 1157, 801, 1085, 801, 106, 40, 679, 434}, {710, 1117, 1303, 898, 1255, 898, 135, 50, 765, 485},
    {800, 1255, 1468, 1007, 1360, 1007, 249, 50, 862, 540}, {900, 1408, 1648, 1130, 1520, 1130, 306, 60, 971, 604},
    {1000, 1541, 1810, 1267, 1660, 1267, 333, 60, 1066, 657}, {198, 316, 325, 232, 340, 208, 5, 20, 0, 0},
    {253, 380, 387, 232, 340, 262, 6, 20, 0, 0},         {283, 425, 443, 265, 355, 289, 8, 20, 0, 0},
    {333, 491, 521, 309, 420, 341, 12, 20, 0, 0},        {393, 569, 609, 373, 510, 404, 17, 20, 0, 0},
    {470, 690, 751, 430, 666, 478, 33, 25, 0, 0},        {1253, 380, 387, 298, 394, 262, 3, 25, 0, 0},
    {1283, 425, 443, 331, 420, 289, 9, 30, 0, 0},        {1333, 491, 521, 395, 510, 341, 15, 30, 0, 0},
    {1393, 575, 621, 471, 685, 404, 24, 35, 0, 0},       {1470, 690, 751, 557, 790, 478, 38, 35, 0, 0},
}};

} // namespace

std::optional<FanHousing> FanHousingSizes::Gebhardt(int diameter)
{
    for (const FanHousing& row : kGebhardtHousings)
        if (row.diameter == diameter)
            return row;
    return std::nullopt;
}

void FanHousingSizes::Complete(FanCandidate& fan)
{
    if (!fan.beltDriven || fan.maker != FanMaker::Gebhardt)
        return;
    const std::optional<FanHousing> row = Gebhardt(fan.diameter);
    if (!row)
        return;
    fan.housingA = row->a;
    fan.housingB = row->b;
    fan.shaftDiameter = row->shaft;
    fan.weight = row->weight;
}
