#pragma once
// Text ids of the material and role words that the sections' data sheets print: each sheet
// takes them in the print language, never as a fixed Italian word.
namespace PrintedWordTexts {
constexpr int kTextGalvanised = 207000;          // "Zincato"
constexpr int kTextAluminium = 207001;           // "Alluminio"
constexpr int kTextRecirculation = 207002;       // a damper's role: "RICIRCOLO"
constexpr int kTextFreshAir = 207003;            // a damper's role: "PRESA-ARIA"
constexpr int kTextThreePhaseSupply = 207004;    // "trifase (V1) V. (V2) Hz": volts, hertz
constexpr int kTextStainless = 207005;           // "Inox"
constexpr int kTextStainless316 = 207006;        // "Inox 316"
constexpr int kTextPvc = 207007;                 // "PVC"
constexpr int kTextSingle = 207008;              // a spray: "SINGOLA"
constexpr int kTextDouble = 207009;              // a spray: "DOPPIA"
constexpr int kTextGalvanisedCaps = 207010;      // "ZINCATO"
} // namespace PrintedWordTexts
