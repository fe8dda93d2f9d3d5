#pragma once
// The answer of a coil rating: whether the section takes it, the row and product data to take,
// the messages to show in order (text ids, a rater's with its velocity limits), the section's
// message after the rating (a warning or advice text id, 0 none) and the engine calls made.
// A plain value.
#include "makers/coil/CoilRatingMessage.h"
#include "sections/coils/CoilProductData.h"
#include "sections/coils/CoilSectionRow.h"
#include "sections/coils/TwoPhaseSide.h"

#include <vector>

struct CoilRatingOutcome
{
    enum class Status { Accepted, Refused, Failed };

    Status status = Status::Refused;   // Refused: input refused before any rating; Failed: the rating failed
    CoilSectionRow row;
    CoilProductData product;
    std::vector<CoilRatingMessage> messages;
    int sectionMessage = 0;
    TwoPhaseSide twoPhase;   // saturation side of the rated coil (condensing, direct expansion)
    int ratings = 0;

    bool IsAccepted() const { return status == Status::Accepted; }
};
