#include "sizing/CasingOptions.h"

#include "data/StartupTables.h"

namespace {
constexpr short kPositionModulus = 10;   // VanoTecnico: position code plus size code
} // namespace

void CasingOptions::Init(const COfferteRigheRowAccessor& row)
{
    compartmentPosition = static_cast<short>(row.vanotecnico % kPositionModulus);
    compartmentSize = row.vanotecnico == kNoCompartment ? kSmallestCompartment
                                                        : static_cast<short>(row.vanotecnico - compartmentPosition);
    frameMaterial = row.Viteria;
    execution = row.ESECUZIONE;
    drainPanMaterial = row.matBacinella.value_or(1);
    damperMaterial = row.PrintScaledPrn.value_or(1);
    damperOption = row.EXTRAMATSERRANDE.value_or(0);
    application = row.TIPOUTA.value_or(0);
    ecodesign = row.ECO.value_or(0) != 0;
    roundedProfile = row.arrotondato.value_or(0) != 0;
    anodising = row.ANODIZZAZIONE.value_or(0) != 0;
    drainingBottoms = row.FONDIDRENANTI.value_or(0) != 0;
}

void CasingOptions::ApplyTo(COfferteRigheRowAccessor& row) const
{
    row.vanotecnico = compartmentPosition == kNoCompartment ? kNoCompartment
                                                            : static_cast<short>(compartmentPosition + compartmentSize);
    row.Viteria = frameMaterial;
    row.ESECUZIONE = execution;
    row.matBacinella = drainPanMaterial;
    row.PrintScaledPrn = damperMaterial;
    row.EXTRAMATSERRANDE = damperOption;
    row.TIPOUTA = application;
    row.ECO = static_cast<short>(ecodesign ? 1 : 0);
    row.arrotondato = static_cast<short>(roundedProfile ? 1 : 0);
    row.ANODIZZAZIONE = static_cast<short>(anodising ? 1 : 0);
    row.FONDIDRENANTI = drainingBottoms ? 1u : 0u;
}

void CasingOptions::SetCompartmentPosition(short position, short inspectionSide, short& connectionSide)
{
    compartmentPosition = position;
    connectionSide = inspectionSide == 0 ? 1 : 0;
}

void CasingOptions::SetDamperMaterial(short material)
{
    damperMaterial = material;
    if (!DamperOptionAllowed(material))
        damperOption = 0;
}

void CasingOptions::SetApplication(short id)
{
    application = id;
    for (const infoutype& type : g_aInfoUType)
        if (type.IDTIPO == id)
            ecodesign = type.ECODESIGN != 0;
}

void CasingOptions::OnPanelThickness(short code)
{
    if (!RoundedProfileEnabled(code))
        roundedProfile = false;
}
