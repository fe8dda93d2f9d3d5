#pragma once
// How a coil view reads a rater's answer: whether the results stand, whether a message goes with
// them, and which message a code gives. Pure functions of the answer; any thread.
#include "makers/coil/CoilRatingMessage.h"
#include "makers/coil/CoilRatingResults.h"

#include <QString>

class CoilErrorProtocol
{
public:
    enum class Outcome { Stand, StandWithMessage, Failed };

    struct Reading {
        Outcome outcome = Outcome::Failed;
        int code = 0;                  // the code to report (150 reported as 15000)
    };

    // Single coil: the return of the rating and its results. A zero return stands only with
    // error code 0 and every required result present, or with code 2101; 2008 stands with its
    // message; 150 fails as 15000; every other code fails.
    static Reading ReadSingle(int returnValue, const CoilRatingResults& results);

    // Run-around pair: the status of the run (below 0 fails with text 47400).
    static Reading ReadPair(int status);

    // Message of a code: its table row, else by the code's thousands.
    static CoilRatingMessage MessageOf(int code, bool withPairRow = false);

    // Message of a warning code (result 70): only codes the table holds give one.
    static CoilRatingMessage WarningOf(int code);

    // The message text with the velocity limits appended where the code asks for them.
    static QString Compose(const QString& text, const CoilRatingMessage& message);
};
