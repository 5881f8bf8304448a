#pragma once

#include <cstddef>
#include <functional>

namespace core {

// The number of threads a long run (reading and checking a file's lines)
// parses on: every core by default; 1 runs everything on the calling thread.
// Returns the number set before.
int setWorkerThreads(int threads);
int workerThreads();

// Runs work(begin, end) over [0, count) cut into one run of neighbouring
// items per thread, on workerThreads() threads at most (by default only for
// runs of some hundred items; the calling thread takes the first run), and
// returns when every run has ended. The runs must not share what they write.
// An exception of a run is thrown again here, the first run's first.
void forEachChunk(std::size_t count, const std::function<void(std::size_t begin, std::size_t end)>& work);

} // namespace core
