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

// Writes files on a thread of its own, one after another in the order in which they were handed to
// it, each with replaceDurably() unless it is told otherwise: a sync takes no time from the thread
// that hands them over. Failures come back to that thread, in deliver() or settle().
class Writer {
public:
    // What writes one file, and throws if it cannot.
    using WriteFile = std::function<void(const std::filesystem::path&, std::string_view)>;

    explicit Writer(WriteFile writeFile = replaceDurably);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    // Writes what is still queued first. What fails then is reported, but its callbacks do not run:
    // whoever gave them may be gone.
    ~Writer();

    // Queues the bytes for the file. If the last write queued is to the same file and has not
    // begun, it takes these bytes instead: a file changed again and again while the disk is slow is
    // written once, with its newest bytes, and no write ever overtakes another. `onFailure`, if
    // given, runs in deliver() or settle() when the write fails.
    void write(std::filesystem::path file, std::string bytes, Callback onFailure = {});

    // Waits until every write queued so far is done, then delivers.
    void settle();
    // Reports each write that has failed since the last time as a fault, and runs its callbacks.
    void deliver();

private:
    struct Job {
        std::filesystem::path file;
        std::string bytes;
        std::vector<Callback> onFailure;
    };
    struct Failure {
        std::string text;
        std::vector<Callback> onFailure;
    };

    void work();
    std::optional<std::string> attempt(const Job& job) const;
    std::vector<Failure> takeFailures();

    WriteFile _writeFile;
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
