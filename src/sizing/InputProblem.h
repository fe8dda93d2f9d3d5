#pragma once
// The first value of a form that a check refused: which field, and the id of the message text
// (language tables) to show.
#include <QString>

struct InputProblem
{
    QString field;   // the unit member's name, e.g. "TEMPESTESTERNA"
    int textId = 0;
};
