#pragma once
// Golden request and answer texts of the fan makers' adapters, kept in tests/makers/fans/golden/
// for the tests of the calling code. A test compares the adapter's answer with the stored one;
// with OVU_WRITE_GOLDEN=1 in the environment it rewrites the files instead (after a deliberate
// change of the fan data or the answers). An empty answer keeps only the request.
#include <string>

void ExpectGolden(const std::string& name, const std::string& request, const std::string& answer);
