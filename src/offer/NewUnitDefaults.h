#pragma once
// The casing codes and sizing limit a unit of a new offer starts with, as the unit row, the
// start sheet's size page and the sizing sheet's casing options all use them (codes as the
// catalogue lists hold them). A further unit of an open offer takes the previous unit's instead.
namespace NewUnitDefaults
{
constexpr short kMatInterno = 1;
constexpr short kMatEsterno = 5;
constexpr short kSerie = 2;
constexpr short kIsolante = 1;
constexpr short kSpessorePannelli = 2;
constexpr short kCostruzione = 0;        // roof: none
constexpr short kViteria = 1;
constexpr short kTamponamenti = 1;
constexpr short kBasamento = 2;
constexpr double kVelMaxAir = 2.5;       // m/s
} // namespace NewUnitDefaults
