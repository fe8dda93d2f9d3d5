#include "sections/coils/CoilKindPolicy.h"

#include "sections/core/SectionKind.h"

namespace {

const CoilKindPolicy kHeatingCoilPolicy{
    kHeatingCoil, CoilKindPolicy::kHeating, 2.0, 25.0, -5.0, 0.0, 80.0, 70.0, 20.0, false,
    0.96, 0.9865, 0.98, 0.967, -1.0};

const CoilKindPolicy kCoolingCoilPolicy{
    kCoolingCoil, CoilKindPolicy::kCooling, 2.5, 17.0, 32.0, 50.0, 7.0, 12.0, 35.0, true,
    0.9705, 0.98, 0.9705, 1.01137, 1.0};

// Condensing coils: steam by default, 2 mm fins in the automatic choice, no drop eliminator.
const CoilKindPolicy kCondensingCoilPolicy{
    kCondensingCoil, CoilKindPolicy::kHeating, 2.0, 25.0, 0.0, 0.0, 0.0, 0.0, 20.0, false,
    1.0, 1.0, 1.0, 1.0, -1.0, CoilKindPolicy::kCondensingFamily, 9, false, 102};

// Direct-expansion coils: R134a evaporating at 4 °C against a 50 °C condensing temperature.
const CoilKindPolicy kDirectExpansionCoilPolicy{
    kEvaporatingCoil, CoilKindPolicy::kCooling, 2.5, 14.0, 0.0, 0.0, 4.0, 0.0, 30.0, false,
    1.0, 1.0, 1.0, 1.0, 1.0, CoilKindPolicy::kDirectExpansionFamily, 4, false, 101};

} // namespace

const CoilKindPolicy* CoilKindPolicy::ForKind(int kind)
{
    if (kind == kHeatingCoil)
        return &kHeatingCoilPolicy;
    if (kind == kCoolingCoil)
        return &kCoolingCoilPolicy;
    if (kind == kCondensingCoil)
        return &kCondensingCoilPolicy;
    if (kind == kEvaporatingCoil)
        return &kDirectExpansionCoilPolicy;
    return nullptr;
}
