#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace exchange {

// The number of threads the text import parses and keys a file's lines on:
// every core by default; 1 runs everything on the calling thread. Returns
// the number set before.
int setTextImportThreads(int threads);
int textImportThreads();

// Runs work(begin, end) over [0, count) cut into one run of neighbouring
// items per thread, on textImportThreads() threads at most (by default only
// for runs of some hundred items; the calling thread takes the first run),
// and returns when every run has ended. The threads are kept waiting between
// calls; a call while another uses them (or from within a run) runs its runs
// one after the other on the calling thread. The runs must not share what
// they write. An exception of a run is thrown again here, the first run's
// first.
void forEachChunk(std::size_t count, const std::function<void(std::size_t begin, std::size_t end)>& work);

// std::stable_sort of the items on the worker threads: each thread's run
// sorted alone, then neighbouring runs merged (stably) until one is left.
// The order is the one std::stable_sort gives.
template <class Item, class Before>
void stableSortOnWorkers(std::vector<Item>& items, Before before)
{
    std::mutex guard;
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    forEachChunk(items.size(), [&](std::size_t begin, std::size_t end) {
        std::stable_sort(items.begin() + std::ptrdiff_t(begin), items.begin() + std::ptrdiff_t(end), before);
        const std::lock_guard lock(guard);
        runs.emplace_back(begin, end);
    });
    std::sort(runs.begin(), runs.end());
    while (runs.size() > 1) {
        std::vector<std::pair<std::size_t, std::size_t>> merged((runs.size() + 1) / 2);
        forEachChunk(runs.size() / 2, [&](std::size_t from, std::size_t to) {
            for (std::size_t n = from; n < to; ++n) {
                const auto& [begin, middle] = runs[2 * n];
                const std::size_t end = runs[2 * n + 1].second;
                std::inplace_merge(items.begin() + std::ptrdiff_t(begin), items.begin() + std::ptrdiff_t(middle),
                                   items.begin() + std::ptrdiff_t(end), before);
                merged[n] = {begin, end};
            }
        });
        if (runs.size() % 2 == 1)
            merged.back() = runs.back();
        runs = std::move(merged);
    }
}

} // namespace exchange
