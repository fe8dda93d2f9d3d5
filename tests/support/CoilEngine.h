#pragma once
// The program's coil rater loaded with the coil data of share/coil, as start-up loads it, for
// tests that rate coil sections through the sections' own engine.
namespace CoilEngine {

// Loads the makers' engines once per test program; false when the coil data cannot be read.
bool Load();

} // namespace CoilEngine
