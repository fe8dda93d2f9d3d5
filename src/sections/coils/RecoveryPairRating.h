#pragma once
// The rating driver of a run-around recovery pair: checks the two inlet states, fills the pair
// request (the supply coil always first, air flows at standard density, 4 rows when a minimum
// efficiency is asked), runs the rater, reads its status through CoilErrorProtocol, and answers
// the winter (and summer) results of both coils, or a failure with its message and no results.
// Also the pair's geometry rules: finned heights truncated to the tube pitch and face velocities
// that stay empty where a size is missing. Stateless; the engine is borrowed.
#include "makers/coil/CoilRatingMessage.h"
#include "makers/coil/RecoveryCoilInput.h"
#include "makers/coil/RecoveryCoilResults.h"
#include "sections/coils/RecoveryPairSide.h"

#include <optional>
#include <vector>

class IRecoveryCoilEngine;

struct RecoveryPairRequest
{
    RecoveryPairSide supply;
    RecoveryPairSide exhaust;
    double glycolPercent = 0.0;
    int glycolType = 0;            // TipoGlic
    double liquidDpMax = 0.0;      // kPa, when circuits are chosen by the rater
    double loopFlow = 0.0;         // l/h; 0 = the rater balances the loop
    double minEfficiency = 0.0;    // %; above 0 the rater adds rows until the supply side reaches it
    int tolerance = 0;             // 0 to 2, the designation suffix
    double safety = 0.0;           // %
    bool summerCase = false;
    // The finned faces of both sides are the free frames the rater fits each coil into.
    bool outerDimensions = false;
    double sitePressure = 101325.0;   // Pa
};

struct RecoveryPairOutcome
{
    bool rated = false;
    std::vector<CoilRatingMessage> messages;
    RecoveryCoilResults winter;
    std::optional<RecoveryCoilResults> summer;
};

class RecoveryPairRating
{
public:
    static constexpr double kMinInletDifference = 5.0;   // K between the exhaust and supply inlets
    static constexpr int kTextInletsTooClose = 166980;
    static constexpr int kTextNoAirFlow = 47620;
    static constexpr int kMinEfficiencyRows = 4;

    explicit RecoveryPairRating(IRecoveryCoilEngine& engine) : m_engine(engine) {}

    // 0 when the pair may be rated, else the text id refusing it.
    static int CheckInput(const RecoveryPairRequest& request);
    static RecoveryCoilInput BuildInput(const RecoveryPairRequest& request);
    RecoveryPairOutcome Rate(const RecoveryPairRequest& request) const;

    // The finned height rounded down to whole tube pitches of the geometry (60, 30 or 40 mm).
    static int TruncatedHeight(int height, int geometry);
    // m/s through a finned face (mm); empty without air flow or face.
    static std::optional<double> FaceVelocity(double airFlow, double length, double height);

private:
    IRecoveryCoilEngine& m_engine;
};
