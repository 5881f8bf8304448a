#pragma once

#include <cstddef>
#include <functional>

namespace exchange {

// The number of threads the text import parses and keys a file's lines on:
// every core by default; 1 runs everything on the calling thread. Returns
// the number set before.
int setTextImportThreads(int threads);
int textImportThreads();

// Runs work(begin, end) over [0, count) cut into one run of neighbouring
// items per thread, on textImportThreads() threads at most (by default only
// for runs of some hundred items; the calling thread takes the first run), and returns when every run has ended. The
// runs must not share what they write. An exception of a run is thrown again
// here, the first run's first.
void forEachChunk(std::size_t count, const std::function<void(std::size_t begin, std::size_t end)>& work);

} // namespace exchange
