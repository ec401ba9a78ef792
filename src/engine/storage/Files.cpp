/*
 * Reads, replaces and sets aside files with POSIX calls, turning their failures into exceptions
 * that carry errno. A replacement has two steps: the bytes go to a draft in the target's own
 * folder, then the draft is synced and renamed over the target. adoptDraft() carries out the
 * second step for a draft that was left behind, so it relies on the exact shape of the names that
 * writeDraft() gives.
 */
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Wrap the system call directly, or let nothing run in between that could change errno, which is
// read here.
template <typename Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

// Owns the descriptor and closes it on every way out of a scope. A negative number is allowed and
// means there is nothing to close, as when settleDraft() cannot open the folder.
class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_number >= 0) {
            ::close(_number);
        }
    }

    int number() const { return _number; }

private:
    int _number;
};

// What a draft's name adds to its file's.
constexpr std::string_view draftMark = ".new-";

// Greater for each draft than for any written before it, in this process or an earlier one.
std::uint64_t draftNumber() {
    static std::mutex mutex;
    static std::uint64_t last = 0;
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    const std::lock_guard lock(mutex);
    // The clock may stand still or be set back between two calls, and then counting takes over:
    // with `last` at 500 and a clock reading of 480, the result is 501.
    last = std::max(last + 1, static_cast<std::uint64_t>(std::max<std::int64_t>(now, 0)));
    return last;
}

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path aside = file.string() + ".damaged-" + std::to_string(number);
        // symlink_status() does not follow links, so a link that points nowhere still counts as a
        // taken name.
        if (!fs::exists(fs::symlink_status(aside))) {
            return aside;
        }
    }
}

} // namespace

std::optional<std::string> readIfPresent(const fs::path& file) {
    const int number = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (number < 0 && errno == ENOENT) {
        return std::nullopt;
    }
    const Descriptor input(checked(number));
    std::string bytes;
    std::array<char, 16384> block{};
    // A read may give less than a block; only a count of 0, the end of the file, stops the loop.
    while (const auto count = checked(::read(input.number(), block.data(), block.size()))) {
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void replaceDurably(const fs::path& file, std::string_view bytes) {
    settleDraft(writeDraft(file, bytes), file);
}

fs::path writeDraft(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // Twenty digits hold the largest 64-bit number, so padded names sort as text in the order of
    // their numbers. mkstemp() replaces the six X's, which makes 20 + 1 + 6 = 27 characters after
    // the mark, the length adoptDraft() looks for.
    std::string draft = fmt::format("{}{}{:020}-XXXXXX", file.string(), draftMark, draftNumber());
    const Descriptor output(checked(::mkstemp(draft.data())));
    try {
        // write() may take only part of the bytes, so the rest is offered again.
        while (!bytes.empty()) {
            const auto count = checked(::write(output.number(), bytes.data(), bytes.size()));
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    return draft;
}

void settleDraft(const fs::path& draft, const fs::path& file) {
    try {
        const Descriptor written(checked(::open(draft.c_str(), O_RDONLY | O_CLOEXEC)));
        // The sync must come before the rename, or a power cut could leave the file's name on
        // contents that never reached the disk.
        checked(::fsync(written.number()));
        checked(::rename(draft.c_str(), file.c_str()));
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    // This makes the new name last. Not every file system can do it, so it may fail.
    const Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    ::fsync(folder.number());
}

void adoptDraft(const fs::path& file, const std::function<bool(std::string_view)>& whole) {
    const std::string prefix = file.filename().string() + std::string(draftMark);
    std::vector<fs::path> drafts;
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(prefix)) {
            drafts.push_back(entry->path());
        }
    }
    // Those named by their number, newest first; a name of any other shape is older than all.
    const auto number = [&prefix](const fs::path& draft) {
        const std::string name = draft.filename().string().substr(prefix.size());
        const bool numbered = name.size() == 27 && name[20] == '-' &&
                              std::all_of(name.begin(), name.begin() + 20,
                                          [](unsigned char c) { return std::isdigit(c); });
        // The empty key sorts last in descending order, and also bars the draft from being adopted
        // below.
        return numbered ? name.substr(0, 20) : std::string();
    };
    std::ranges::sort(drafts, std::greater{}, number);
    bool adopted = false;
    for (const fs::path& draft : drafts) {
        try {
            if (!adopted && !number(draft).empty()) {
                if (const auto bytes = readIfPresent(draft); bytes && whole(*bytes)) {
                    settleDraft(draft, file);
                    adopted = true;
                    // The rename has already taken the draft's name away, so there is nothing to
                    // remove.
                    continue;
                }
            }
        } catch (const std::system_error&) {
            // It is removed like the rest.
        }
        std::error_code ignored;
        fs::remove(draft, ignored);
    }
}

void checkWritable(const fs::path& folder) {
    fs::create_directories(folder);
    const int number = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (number < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
        // A file system without nameless files: a name is what it would take.
        checked(::access(folder.c_str(), W_OK));
        return;
    }
    const Descriptor probe(checked(number));
    // Opening can succeed on a full disk, so bytes are really written and synced.
    checked(::write(probe.number(), "{}\n", 3));
    checked(::fsync(probe.number()));
}

fs::path moveAside(const fs::path& file) {
    fs::path aside = unusedNameBeside(file);
    fs::rename(file, aside);
    return aside;
}

fs::path copyAside(const fs::path& file) {
    fs::path aside = unusedNameBeside(file);
    replaceDurably(aside, readIfPresent(file).value_or(""));
    return aside;
}

} // namespace engine
