#include "engine/storage/Files.h"

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace fs = std::filesystem;

namespace {

template <typename Result>
Result checked(Result result) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category());
    }
    return result;
}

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

fs::path unusedNameBeside(const fs::path& file) {
    for (int number = 1;; ++number) {
        fs::path aside = file.string() + ".damaged-" + std::to_string(number);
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
    while (const auto count = checked(::read(input.number(), block.data(), block.size()))) {
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
    return bytes;
}

void replaceDurably(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::string draft = file.string() + ".new-XXXXXX";
    const Descriptor output(checked(::mkstemp(draft.data())));
    try {
        while (!bytes.empty()) {
            const auto count = checked(::write(output.number(), bytes.data(), bytes.size()));
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        checked(::fsync(output.number()));
        checked(::rename(draft.c_str(), file.c_str()));
    } catch (...) {
        ::unlink(draft.c_str());
        throw;
    }
    // This makes the new name last. Not every file system can do it, so it may fail.
    const Descriptor folder(::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC));
    ::fsync(folder.number());
}

void removeDrafts(const fs::path& file) {
    const std::string prefix = file.filename().string() + ".new-";
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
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
