#include "exchange/text_import/WorkerChunks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace exchange {

namespace {

std::atomic<int> chosenThreads{0}; // 0: one per core

thread_local bool onWorker = false; // the thread is one of the pool's, or one using it

// The threads the runs of forEachChunk go to: made once, as many as the
// runs asked for at most, and kept waiting between calls (a thread started
// and ended for every call costs more than many a call's work). One call
// uses them at a time; a call meanwhile (or from one of them) runs alone.
class WorkerPool {
public:
    static WorkerPool& instance()
    {
        static WorkerPool pool;
        return pool;
    }

    ~WorkerPool()
    {
        {
            const std::lock_guard lock(m_guard);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }

    // Runs run(n) for every n of [0, runs), run 0 on the calling thread
    // among them; false, with nothing run, when the pool is in use.
    bool tryRun(size_t runs, const std::function<void(size_t)>& run)
    {
        if (onWorker)
            return false;
        const std::unique_lock use(m_use, std::try_to_lock);
        if (!use.owns_lock())
            return false;
        onWorker = true;
        {
            const std::lock_guard lock(m_guard);
            while (m_threads.size() + 1 < runs)
                m_threads.emplace_back([this] { work(); });
            m_job = &run;
            m_runs = runs;
            m_next = 1;
            m_pending = runs - 1;
            ++m_generation;
        }
        m_wake.notify_all();
        run(0);
        std::unique_lock lock(m_guard);
        m_done.wait(lock, [&] { return m_pending == 0; });
        m_job = nullptr;
        onWorker = false;
        return true;
    }

private:
    WorkerPool() = default;

    void work()
    {
        onWorker = true;
        std::uint64_t seen = 0;
        std::unique_lock lock(m_guard);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
            if (m_stopping)
                return;
            seen = m_generation;
            while (m_next < m_runs) {
                const size_t n = m_next++;
                const std::function<void(size_t)>& job = *m_job;
                lock.unlock();
                job(n);
                lock.lock();
                if (--m_pending == 0)
                    m_done.notify_all();
            }
        }
    }

    std::mutex m_use; // held by the call using the pool
    std::mutex m_guard;
    std::condition_variable m_wake; // a call's runs are there, or the pool ends
    std::condition_variable m_done; // every run of the call has ended
    std::vector<std::thread> m_threads;
    const std::function<void(size_t)>* m_job = nullptr;
    size_t m_runs = 0;
    size_t m_next = 0;    // the next run to take
    size_t m_pending = 0; // the runs not ended, but run 0
    std::uint64_t m_generation = 0;
    bool m_stopping = false;
};

} // namespace

int setTextImportThreads(int threads)
{
    return chosenThreads.exchange(std::max(threads, 0));
}

int textImportThreads()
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
    const std::size_t runs = chosen > 0 ? std::max<std::size_t>(1, std::min(std::size_t(chosen), count))
                                        : std::max<std::size_t>(1, std::min(std::size_t(textImportThreads()), count / SmallestRun));
    if (runs <= 1) {
        if (count > 0)
            work(0, count);
        return;
    }
    const std::size_t size = (count + runs - 1) / runs;
    std::vector<std::exception_ptr> failures(runs);
    const std::function<void(std::size_t)> run = [&](std::size_t n) {
        try {
            work(n * size, std::min(count, (n + 1) * size));
        } catch (...) {
            failures[n] = std::current_exception();
        }
    };
    if (!WorkerPool::instance().tryRun(runs, run)) {
        for (std::size_t n = 0; n < runs; ++n)
            run(n);
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure)
            std::rethrow_exception(failure);
    }
}

} // namespace exchange
