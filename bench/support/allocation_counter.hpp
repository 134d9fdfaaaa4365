#pragma once
// Counts every heap allocation of the benchmark program (linking this replaces the global
// operator new), so a benchmark can show that its steady loop allocates nothing.

namespace benchsupport {

long long allocationCount();

}  // namespace benchsupport
