#pragma once

#include "engine/storage/Value.h"
#include "services/curriculum/DataStringType.h"

#include <optional>

namespace reward {

inline constexpr int courseCount = services::DataStringType::COURSE_COUNT;

// For each course, whether it has earned its toy, story and action.
using Earned = services::DataStringType::PerCourse<bool>;

// `course` counts from 1.
inline bool hasEarned(const Earned& earned, int course) {
    return earned.at(static_cast<std::size_t>(course - 1));
}

// Typed access to the fields of a toy-room record. A field that is missing or of the wrong shape
// reads as its default.
class ToyRoomRecord {
public:
    // The new-reward panel, and the marks on the room's four buttons.
    enum class Flag { newAll, newStory, newToy, newNormal, newSuper };

    explicit ToyRoomRecord(engine::Value& fields) : _fields(&fields) {}

    bool has(Flag flag) const;
    void set(Flag flag, bool due);
    // The course that was announced last; nothing while none ever was.
    std::optional<int> newNum() const;
    Earned toysArr() const;

    // Takes over the earned list and announces the highest course that it has earned and the
    // stored one has not. When there is none, the marks of the last visit are cleared.
    void announce(const Earned& earned);

    // Gives every field that is missing or cannot be read its default, and keeps the others and
    // those that this version does not know. Answers whether a value that was there is replaced.
    bool mend();
    void addDate(std::string date) { _fields->edit("dateArr").push(std::move(date)); }
    const engine::Value& fields() const { return *_fields; }

private:
    std::optional<int> onGetNewToy(const Earned& earned) const;

    engine::Value* _fields;
};

} // namespace reward
