/*
 * Passes each benchmark count straight through to the application's heap counters, so no tally is
 * kept here.
 */
#include "support/allocation_counter.hpp"

#include "app/stats/heap_counter.hpp"

long long benchsupport::allocationCount() { return reefrun::heapAllocations(); }
long long benchsupport::allocationCountOnThisThread() { return reefrun::heapAllocationsOnThisThread(); }
long long benchsupport::allocationCountByNew() { return reefrun::heapAllocationsByNew(); }
