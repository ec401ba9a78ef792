#pragma once

#include "engine/core/Signal.h"
#include "engine/storage/Files.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {

// Replaces files durably without making the thread that hands them over wait for the disk: it
// writes each file's draft at once, and settles the drafts in the file's place on a thread of its
// own, one after another in the order in which they were written, each with settleDraft() unless
// it is told otherwise. A process that ends before a draft is settled leaves it for adoptDraft().
// Failures to settle come back to the thread that hands them over, in deliver() or settle().
class Writer {
public:
    // What settles a draft in its file's place, and throws if it cannot.
    using Settle =
        std::function<void(const std::filesystem::path& draft, const std::filesystem::path& file)>;

    explicit Writer(Settle settle = settleDraft);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // Writes what is still queued first. What fails then is reported, but its callbacks do not run:
    // whoever gave them may be gone.
    ~Writer();

    // Writes the bytes to a draft of the file, and queues it. If the last draft queued is of the
    // same file and has not begun to settle, this one takes its place: a file changed again and
    // again while the disk is slow is settled once, with its newest bytes, and no write ever
    // overtakes another. A failure is reported as a fault, and `onFailure`, if given, runs: at once
    // when the draft cannot be written, else in deliver() or settle().
    void write(const std::filesystem::path& file, std::string_view bytes, Callback onFailure = {});

    // Waits until every write queued so far is done, then delivers.
    void settle();
    // Reports each write that has failed since the last time as a fault, and runs its callbacks.
    void deliver();

private:
    struct Job {
        std::filesystem::path file;
        std::filesystem::path draft;
        std::vector<Callback> onFailure;
    };
    struct Failure {
        std::string text;
        std::vector<Callback> onFailure;
    };

    void work();
    std::optional<std::string> attempt(const Job& job) const;
    std::vector<Failure> takeFailures();

    Settle _settle;
    std::mutex _mutex;
    // The queue, the write under way or the end changed.
    std::condition_variable _changed;
    std::deque<Job> _queue;
    bool _writing = false;
    bool _ending = false;
    std::vector<Failure> _failures;
    std::thread _thread; // last, so that it starts when the rest is made
};

} // namespace engine
