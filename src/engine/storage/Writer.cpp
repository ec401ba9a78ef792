/*
 * Splits the replacing of a file between two threads: write() makes the draft on the caller's
 * thread and queues a job, and work() settles the jobs in order on its own thread. The mutex
 * guards the queue, the two flags and the failures. Failures wait in a list until deliver()
 * reports them on the thread that calls it.
 */
#include "engine/storage/Writer.h"

#include "engine/core/Errors.h"

namespace engine {

namespace {

std::string failureText(const std::filesystem::path& file, const std::string& error) {
    return file.string() + ": cannot be written: " + error;
}

} // namespace

Writer::Writer(Settle settle) : _settle(std::move(settle)), _thread([this] { work(); }) {}

Writer::~Writer() {
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    // The worker and settle() wait on the same condition variable, so notify_all() makes sure that
    // the worker is among those woken.
    _changed.notify_all();
    _thread.join();
    for (const Failure& failure : _failures) {
        reportFault(failure.text);
    }
}

void Writer::write(const std::filesystem::path& file, std::string_view bytes, Callback onFailure) {
    std::filesystem::path draft;
    try {
        draft = writeDraft(file, bytes);
    } catch (const std::system_error& error) {
        reportFault(failureText(file, error.code().message()));
        if (onFailure) {
            onFailure();
        }
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        // Only the last job may be taken over, which keeps the order: writes of A, B and A stay
        // three jobs, while A, B and B become two. The callbacks of the earlier write stay in the
        // job, so they run too if the newer draft fails to settle.
        if (_queue.empty() || _queue.back().file != file) {
            _queue.push_back({file, {}, {}});
        } else {
            std::error_code ignored;
            std::filesystem::remove(_queue.back().draft, ignored);
        }
        Job& job = _queue.back();
        job.draft = std::move(draft);
        if (onFailure) {
            job.onFailure.push_back(std::move(onFailure));
        }
    }
    _changed.notify_all();
}

void Writer::settle() {
    {
        std::unique_lock lock(_mutex);
        // An empty queue is not enough, because work() takes a job out before it settles it.
        _changed.wait(lock, [this] { return _queue.empty() && !_writing; });
    }
    deliver();
}

void Writer::deliver() {
    // The failures are taken out under the lock but handled without it, so a callback may call
    // write() again without a deadlock.
    for (const Failure& failure : takeFailures()) {
        reportFault(failure.text);
        for (const Callback& callback : failure.onFailure) {
            guarded(callback);
        }
    }
}

std::vector<Writer::Failure> Writer::takeFailures() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_failures, {});
}

// What went wrong, if anything did.
std::optional<std::string> Writer::attempt(const Job& job) const {
    try {
        _settle(job.draft, job.file);
        return std::nullopt;
    } catch (const std::system_error& error) {
        return error.code().message();
    } catch (const std::exception& error) {
        return error.what();
    }
}

void Writer::work() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return _ending || !_queue.empty(); });
        // The wait ends with an empty queue only when the writer is ending, so jobs still queued
        // at that point are settled before the thread returns.
        if (_queue.empty()) {
            return;
        }
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _writing = true;
        // The job has left the queue before the lock is released, so write() can no longer swap
        // its draft while the disk is busy.
        lock.unlock();
        const std::optional<std::string> error = attempt(job);
        lock.lock();
        _writing = false;
        if (error) {
            // Recorded under the same lock that clears _writing, so settle() cannot wake up and
            // miss this failure.
            _failures.push_back({failureText(job.file, *error), std::move(job.onFailure)});
        }
        _changed.notify_all();
    }
}

} // namespace engine
