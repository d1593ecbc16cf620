#pragma once
// Waits for something the user does (a click, a typed length) while every window
// keeps working: a nested event loop that ends as soon as the awaited condition
// holds, and also when the program is being closed.
#include <functional>

namespace motra {

// Runs events until done() holds; true then. False when the wait ended because the
// program is closing (or the application quits): the caller abandons its work.
// The condition is looked at after every call of WartenPruefen() and every 20 ms.
[[nodiscard]] bool WarteBis(const std::function<bool()>& done);

// Whoever changes a value a wait may be watching calls this, so the wait ends at once.
void WartenPruefen();

// How many waits are running now (nested ones counted), for tests.
int LaufendeWarten();

}  // namespace motra
