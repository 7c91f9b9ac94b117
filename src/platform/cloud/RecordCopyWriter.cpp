/*
 * Queues jobs under one mutex and runs them singly on a thread that starts with the first use,
 * counting unfinished jobs per path so that a caller can block until its path has none. The mutex
 * is released while a job works, so posting never waits for one.
 */
#include "platform/cloud/RecordCopyWriter.h"

namespace platform {

RecordCopyWriter& RecordCopyWriter::instance()
{
    static RecordCopyWriter writer;
    return writer;
}

RecordCopyWriter::RecordCopyWriter() : m_thread([this] { run(); }) {}

RecordCopyWriter::~RecordCopyWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_posted.notify_one();
    m_thread.join();
}

void RecordCopyWriter::post(const QString& path, std::function<void()> job)
{
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({path, std::move(job)});
        ++m_unfinished[path];
    }
    m_posted.notify_one();
}

void RecordCopyWriter::waitFor(const QString& path)
{
    std::unique_lock lock(m_mutex);
    m_finished.wait(lock, [&] { return !m_unfinished.contains(path); });
}

void RecordCopyWriter::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_posted.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
        if (m_jobs.empty())
            return; // stopping, with nothing left to write
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        lock.unlock();
        job.work();
        // Destroys what the job captured while unlocked and before the count drops, so waitFor
        // returns only after the job has let go of it.
        job.work = nullptr;
        lock.lock();
        if (--m_unfinished[job.path] == 0)
            m_unfinished.remove(job.path);
        m_finished.notify_all();
    }
}

} // namespace platform
