#pragma once
// The message a coil view shows for a rater's code: a language text id, optionally followed by
// the face-velocity limits, or nothing at all.
struct CoilRatingMessage
{
    int textId = 0;                    // 0 = no message
    bool withVelocityLimits = false;   // append ". \n MIN=0.2 m/s MAX=3.0 m/s" to the text
};
