#pragma once
// What a regression run recomputes: which test offers and unit rows, at which sizes and air
// flows, on how many worker threads, and which documents it writes of each unit. A plain value
// filled by the auto-test dialog or a test.
struct RegressionOptions
{
    static constexpr double kVelocityStep = 0.25;   // m/s between the air-flow steps

    bool allSizes = false;        // every catalogue size of the unit's series, not its own
    bool flowFromCoil = false;    // air flow from a face velocity on the coil face, stepped
    double velocityFrom = 2.5;    // m/s
    double velocityTo = 2.5;
    int filterOfferFrom = 0;      // "ID Progetto": 0 none
    int filterOfferTo = 0;        // "a": 0 none
    int filterUnitId = 0;         // "ID UTA": 0 none
    int threads = 0;              // worker threads; 0: one per core
    // The documents of each recomputed unit whose sections are all valid, into its test folder.
    bool makeDwg = false;         // its production sheet (DXF: there is no DWG writer)
    bool makeOfferPdf = false;    // its data sheet
    bool makeDetailPdf = false;   // its internal price detail

    bool MakesDocuments() const { return makeDwg || makeOfferPdf || makeDetailPdf; }
};
