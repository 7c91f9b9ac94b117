#pragma once

#include <QHash>
#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

// The one thread that writes the record copies of this process. Jobs run
// in the order they were posted, so a save, a close and the removal of a
// copy land as asked, while the thread that asked never waits for the disk.
class RecordCopyWriter
{
public:
    static RecordCopyWriter& instance();
    // Ends after every job posted so far has run.
    ~RecordCopyWriter();
    RecordCopyWriter(const RecordCopyWriter&) = delete;
    RecordCopyWriter& operator=(const RecordCopyWriter&) = delete;

    // Runs the job, which touches only the copy at the path, on the thread.
    void post(const QString& path, std::function<void()> job);
    // Returns once no job for the copy at the path waits or runs.
    void waitFor(const QString& path);

private:
    RecordCopyWriter();
    void run();

    struct Job
    {
        QString path;
        std::function<void()> work;
    };

    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::condition_variable m_finished;
    std::deque<Job> m_jobs;
    QHash<QString, int> m_unfinished; // jobs per path, the running one included
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace platform
