#pragma once
// The frame profiles around the door panels of a module's two side walls (walls 2 and 4), made
// afresh for every drawing of the module and never kept in its stored entity lists: for each
// door panel the cross section of its frame profile at the jamb on its hinge side (at the
// panel's clear opening from the module's start profile), turned for the unit's inspection side,
// with the panel's seat when the door panel has a length of its own. Every entity carries the
// record id in place of a section number (kRecordId; kCompartmentId for the technical
// compartment, kCompartmentOnlyId while the compartment is shown alone), and each door's
// entities form one graphic group of their own, numbered on from the groups the module's own
// blocks and entities use. Stateless.
#include "production/infoPannelliSezione.h"

class DoorFrameProfiles
{
public:
    static constexpr int kRecordId = 1000;            // section number of the door profile entities
    static constexpr int kCompartmentId = 99;
    static constexpr int kCompartmentOnlyId = 88;

    static int RecordIdOf(bool techCompartment, bool compartmentOnly)
    {
        return !techCompartment ? kRecordId : compartmentOnly ? kCompartmentOnlyId : kCompartmentId;
    }
    // The door profile entities of `module`, whose start profile is `profileWidth` mm wide
    // (the series' profile when the module has none of its own); `inspectionSide` 1 is the
    // right-hand side.
    static CArrayCad Make(const infoPannelliSezione& module, double profileWidth, int inspectionSide,
                          int recordId = kRecordId);
};
