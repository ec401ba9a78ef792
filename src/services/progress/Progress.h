#pragma once

#include "engine/storage/Value.h"
#include "services/curriculum/DataStringType.h"

namespace services {

struct CourseState {
    bool opened = false;
    bool completed = false;
};

// One flag for each part of a course: the classroom, the game and the picture book.
struct PartFlags {
    bool read = false;
    bool game = false;
    bool book = false;

    // Does nothing with a type that is none of the three.
    void set(std::string_view type, bool flag);
};

struct PendingOpening {
    bool pending = true;
    unsigned course = 0;
};

inline constexpr unsigned musicOnState = 1;
inline constexpr unsigned musicOffState = 2;
// The course-lock state in which a pending course opens whatever the time.
inline constexpr unsigned openAtOnceState = 2;
inline constexpr double noOpenTimer = -1;

// What the app remembers about the child, with the values of a new record. Indexes count from 0.
struct Progress {
    template <typename T>
    using PerCourse = DataStringType::PerCourse<T>;
    using WordStock = PerCourse<DataStringType::PerWord<PartFlags>>;

    PerCourse<CourseState> openCourseArr{};
    PerCourse<bool> bookHelpArr{};
    PendingOpening recordOpenArr;
    double recordTimer = noOpenTimer;
    unsigned courseLockState = 1;
    unsigned bgSoundState = musicOnState;
    PerCourse<PartFlags> ModuleLock{};
    WordStock wordStock{};
    bool newReward = false;
    std::string FirstOpenTimer;

    // Takes over every value of `record` that can be read, one by one; the others stay as they are.
    void readFrom(const engine::Value& record);
    // Makes what a damaged or an older record holds whole again: a completed course is open, and
    // so is the first unless its opening is pending.
    void mend();
    engine::Value toValue() const;
};

} // namespace services
