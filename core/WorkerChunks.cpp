#include "core/WorkerChunks.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace core {

namespace {

std::atomic<int> chosenThreads{0}; // 0: one per core

} // namespace

int setWorkerThreads(int threads)
{
    return chosenThreads.exchange(std::max(threads, 0));
}

int workerThreads()
{
    const int chosen = chosenThreads.load();
    if (chosen > 0)
        return chosen;
    return std::max(1, int(std::thread::hardware_concurrency()));
}

void forEachChunk(std::size_t count, const std::function<void(std::size_t begin, std::size_t end)>& work)
{
    // By default, runs of fewer items than this are not worth a thread of
    // their own; a number of threads that was set is used as it is.
    constexpr std::size_t SmallestRun = 256;
    const int chosen = chosenThreads.load();
    const std::size_t runs = chosen > 0
        ? std::max<std::size_t>(1, std::min(std::size_t(chosen), count))
        : std::max<std::size_t>(1, std::min(std::size_t(workerThreads()), count / SmallestRun));
    if (runs <= 1) {
        if (count > 0)
            work(0, count);
        return;
    }
    const std::size_t size = (count + runs - 1) / runs;
    std::vector<std::exception_ptr> failures(runs);
    std::vector<std::thread> threads;
    threads.reserve(runs - 1);
    const auto run = [&](std::size_t n) {
        try {
            work(std::min(count, n * size), std::min(count, (n + 1) * size));
        } catch (...) {
            failures[n] = std::current_exception();
        }
    };
    for (std::size_t n = 1; n < runs; ++n)
        threads.emplace_back(run, n);
    run(0);
    for (std::thread& thread : threads)
        thread.join();
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace core
