#pragma once

#include <atomic>
#include <mutex>
#include <thread>

namespace exchange {

// The turns of the threads of one import on its one database connection:
// the writing of rows holds it for a block of rows at a time and, between
// blocks, lets a thread that waits for it (a look-up of the check pass) go
// first, so that the checks are not held up until every row is written.
class SharedConnectionGuard {
public:
    void lock()
    {
        m_waiting.fetch_add(1);
        m_mutex.lock();
        m_waiting.fetch_sub(1);
    }
    void unlock() { m_mutex.unlock(); }

    // Called without holding the guard: returns once no thread waits for it.
    void letWaitingGo() const
    {
        while (m_waiting.load() > 0)
            std::this_thread::yield();
    }

private:
    std::mutex m_mutex;
    std::atomic<int> m_waiting{0};
};

} // namespace exchange
