#pragma once
// Our plate heat-exchanger selection engine: for a request it searches the demo plate models,
// plate sides (50 mm steps from 300 mm) and pack lengths (100 mm steps from 200 mm) within the
// limits asked, keeps per model the cheapest pack that stays within the pressure drop on both
// streams and reaches the efficiency asked, rates it (PlatePack) at the design state, at the
// EN 308 / EU 1253/2014 reference (balanced dry flows, 5 °C outdoor, 25 °C exhaust) and at the
// check state, and answers up to four solutions, cheapest first, with an ErrorCode
// (RecoveryStatus). The request and the answers persist until the next Calculate.
// Not thread-safe; one engine per caller.
#include "makers/recovery/PlateExchangerRequest.h"
#include "makers/recovery/PlateExchangerSolution.h"

#include <vector>

class RecoveryAir;
struct PlateGeometry;
struct PlateModel;

class PlateExchangerEngine
{
public:
    static constexpr int kMaxSolutions = 4;
    static constexpr double kSmallestSide = 300.0;     // mm
    static constexpr double kSideStep = 50.0;
    static constexpr double kLargestSide = 2000.0;
    static constexpr double kShortestLength = 200.0;   // mm
    static constexpr double kLengthStep = 100.0;
    static constexpr double kLargestLength = 3000.0;
    static constexpr double kLargestSinglePack = 1500.0;   // mm; longer stacks are two packs
    static constexpr double kBypassShare = 0.15;       // by-pass width, share of the plated length
    static constexpr double kReferenceOutdoor = 5.0;   // °C, EN 308 reference
    static constexpr double kReferenceExhaust = 25.0;  // °C

    // Runs the selection; returns the ErrorCode (0 with at least one solution).
    int Calculate(const PlateExchangerRequest& request);
    int GetErrorCode() const { return m_nErrorCode; }
    const std::vector<PlateExchangerSolution>& Solutions() const { return m_solutions; }
    // Packs of the solution of `rank` (1-based); 0 when there is none.
    int GetPieceCount(int rank) const;

private:
    struct Candidate
    {
        const PlateModel* model = nullptr;
        int modelIndex = 0;
        double side = 0.0;
        double length = 0.0;   // plated
        double price = 0.0;
    };
    int Validate(const PlateExchangerRequest& request) const;
    std::vector<double> Series(double asked, double smallest, double step, double largest) const;
    bool Passes(const PlateExchangerRequest& request, const RecoveryAir& air, const PlateGeometry& g, int& reason) const;
    PlateExchangerSolution Describe(const PlateExchangerRequest& request, const RecoveryAir& air, const Candidate& c) const;
    double BypassWidth(const PlateExchangerRequest& request, double length) const;

    int m_nErrorCode = 0;
    std::vector<PlateExchangerSolution> m_solutions;
};
