#pragma once
// Makes name look-ups of one test host name hang until the test lets them go (or a few seconds
// pass), so tests can see what the HTTP client does while a resolver thread is stuck. Every other
// name resolves as usual.
#include <cstddef>

namespace nettest::slowresolver {

inline constexpr const char* kHost = "slow-name.test";

// Look-ups of kHost under way.
std::size_t Waiting();
// Lets the held look-ups fail, and later ones fail at once, until Hold().
void Release();
void Hold();

}  // namespace nettest::slowresolver
