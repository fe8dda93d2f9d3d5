#pragma once
// The number of calls the fan selection made to the makers' libraries in this run: a reopened
// offer shows its stored fans without one, which tests and benchmarks check. Counted from any thread.
namespace FanMakerCalls {

void Count();
int Total();

} // namespace FanMakerCalls
