#pragma once
// The casing options of the sizing page that the size list does not depend on: the technical
// compartment (position and size), the frame, drain-pan and damper materials with the damper
// material option, the execution, the unit application with its Ecodesign flag, and the rounded
// profile, anodising and draining-bottom flags, with the rules that couple them. Part of the
// page's form: copied from the unit row when the page opens, written back only on confirmation.
// A plain value; UI thread (the applications list).
#include "offer/COfferteRigheRowAccessor.h"

class CasingOptions
{
public:
    static constexpr short kNoCompartment = 0;
    static constexpr short kSmallestCompartment = 10;   // size code of a unit without one
    static constexpr short kRoundedProfilePanel = 4;     // only 60 mm panels take the rounded profile

    void Init(const COfferteRigheRowAccessor& row);
    void ApplyTo(COfferteRigheRowAccessor& row) const;

    // The compartment's position (0 none, 1, 2); `connectionSide` is set opposite to the
    // inspection side, where the compartment's door is.
    void SetCompartmentPosition(short position, short inspectionSide, short& connectionSide);
    void SetCompartmentSize(short size) { compartmentSize = size; }
    bool CompartmentSizeEnabled() const { return compartmentPosition != kNoCompartment; }
    // Only dampers of material 1 or 4 come in the further material options; the others take option 0.
    void SetDamperMaterial(short material);
    bool DamperOptionEnabled() const { return DamperOptionAllowed(damperMaterial); }
    void SetDamperOption(short option) { damperOption = DamperOptionEnabled() ? option : 0; }
    // The application and the Ecodesign flag that the applications list gives it.
    void SetApplication(short id);
    // The rounded profile only with 60 mm panels; other panels clear it.
    void OnPanelThickness(short code);
    bool RoundedProfileEnabled(short panelThickness) const { return panelThickness == kRoundedProfilePanel; }
    void SetRoundedProfile(bool on, short panelThickness) { roundedProfile = on && RoundedProfileEnabled(panelThickness); }

    short compartmentPosition = kNoCompartment;
    short compartmentSize = kSmallestCompartment;
    short frameMaterial = 1;      // Viteria
    short execution = 0;          // ESECUZIONE
    short drainPanMaterial = 1;   // matBacinella
    short damperMaterial = 1;     // DamperMaterial (column PrintScaledPrn)
    short damperOption = 0;       // EXTRAMATSERRANDE
    short application = 0;        // TIPOUTA
    bool ecodesign = false;       // ECO
    bool roundedProfile = false;  // arrotondato
    bool anodising = false;       // ANODIZZAZIONE
    bool drainingBottoms = false; // FONDIDRENANTI

private:
    static bool DamperOptionAllowed(short material) { return material == 1 || material == 4; }
};
