#pragma once
// Counts every heap allocation of the process at malloc, calloc and realloc, so the figure takes in
// the libraries' allocations (SDL, Mesa, Xlib) as well as ours (operator new ends in malloc). Not
// available under the sanitizers, which own malloc themselves.

namespace reefrun {

// Allocations since the program started; -1 when counting is not available in this build.
long long heapAllocations();
// Those of them made on the calling thread: a frame's, without what a writer thread beside it does.
long long heapAllocationsOnThisThread();
// Those of them made through operator new: C++ code, which in a frame is our own (the libraries
// the frame calls, SDL, Mesa, Xlib, FreeType, HarfBuzz, allocate with malloc).
long long heapAllocationsByNew();

}  // namespace reefrun
