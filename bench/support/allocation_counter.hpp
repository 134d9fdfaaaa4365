#pragma once
// Every heap allocation of the benchmark program, ours and the libraries', counted at malloc (see
// app/heap_counter.hpp), so a benchmark can show that its steady loop allocates nothing.

namespace benchsupport {

long long allocationCount();
// Of them, those the calling thread made.
long long allocationCountOnThisThread();
// Of them, those made through operator new: in a frame, our own.
long long allocationCountByNew();

}  // namespace benchsupport
