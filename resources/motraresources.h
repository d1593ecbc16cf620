#pragma once
// The program's compiled-in sounds and pictures (":/sounds/...", ":/pictures/...").
// They live in a static library, so they must be registered once before first use.

namespace motra {

// Registers the resources; safe to call more than once.
void InitResources();

}  // namespace motra
