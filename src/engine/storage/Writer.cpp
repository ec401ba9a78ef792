#include "engine/storage/Writer.h"

#include "engine/core/Errors.h"

namespace engine {

Writer::Writer(WriteFile writeFile)
    : _writeFile(std::move(writeFile)), _thread([this] { work(); }) {}

Writer::~Writer() {
    {
        const std::lock_guard lock(_mutex);
        _ending = true;
    }
    _changed.notify_all();
    _thread.join();
    for (const Failure& failure : _failures) {
        reportFault(failure.text);
    }
}

void Writer::write(std::filesystem::path file, std::string bytes, Callback onFailure) {
    {
        const std::lock_guard lock(_mutex);
        if (_queue.empty() || _queue.back().file != file) {
            _queue.push_back({std::move(file), {}, {}});
        }
        Job& job = _queue.back();
        job.bytes = std::move(bytes);
        if (onFailure) {
            job.onFailure.push_back(std::move(onFailure));
        }
    }
    _changed.notify_all();
}

void Writer::settle() {
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _queue.empty() && !_writing; });
    }
    deliver();
}

void Writer::deliver() {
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
        _writeFile(job.file, job.bytes);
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
        if (_queue.empty()) {
            return;
        }
        Job job = std::move(_queue.front());
        _queue.pop_front();
        _writing = true;
        lock.unlock();
        const std::optional<std::string> error = attempt(job);
        lock.lock();
        _writing = false;
        if (error) {
            _failures.push_back(
                {job.file.string() + ": cannot be written: " + *error, std::move(job.onFailure)});
        }
        _changed.notify_all();
    }
}

} // namespace engine
