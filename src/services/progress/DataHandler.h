#pragma once

#include "engine/storage/Record.h"
#include "services/progress/Progress.h"
#include "services/shell/Singleton.h"

namespace services {

// The progress store. Every write is flushed before it returns, or, while a together() lives, when
// the last of them ends; the record's writer then puts it on disk. Course and word indexes count
// from 0, and one that is out of range changes nothing.
class DataHandler : public Singleton<DataHandler> {
public:
    template <typename T>
    using PerCourse = Progress::PerCourse<T>;

    static constexpr const char* recordName = "QuillmereCoursTest55555Data";

    DataHandler();

    PerCourse<CourseState> get_openCourseArr() const { return _progress.openCourseArr; }
    PendingOpening get_recordOpenArr() const { return _progress.recordOpenArr; }
    double get_targetOpenTimer() const { return _progress.recordTimer; }
    unsigned get_courseLockState() const { return _progress.courseLockState; }
    PerCourse<bool> get_bookHelpArray() const { return _progress.bookHelpArr; }
    // Which parts of each course have been entered.
    const PerCourse<PartFlags>& get_moduleLockArr() const { return _progress.ModuleLock; }
    // [course][word]: the badges.
    const Progress::WordStock& get_wordStockArray() const { return _progress.wordStock; }
    unsigned get_bgSoundState() const { return _progress.bgSoundState; }
    bool musicOn() const { return _progress.bgSoundState == musicOnState; }
    bool get_newReward() const { return _progress.newReward; }
    // The time text of the first run, and straight after it that of now.
    std::string get_firstOpenTimer() const { return _progress.FirstOpenTimer + get_timeStr(); }
    static std::string get_timeStr();

    // Marks a course opened; and completed, which opens it too.
    void openCourseLockHandler(unsigned course);
    void openLockHandler(unsigned course);
    void NewOpenArr(bool pending, unsigned course);
    void recordTimerHandler(double millisecondsSince1970);
    // Unlike the others, this one counts courses from 1.
    void bookHelpHandler(unsigned courseNumber, bool seen);
    // `type` is one of DataStringType's three badge names.
    void ModuleLockHandler(unsigned course, std::string_view type, bool entered);
    // `key` is what badgeKey() makes.
    void renewBadgeType(std::string_view key, bool earned = true);
    void update_bgSoundState(unsigned state);
    void update_courseLockState(unsigned state);
    void new_newReward(bool waiting);

    // Writes made while it lives are flushed as one when it ends: a step that changes several
    // values is written once, and is never found half made.
    class [[nodiscard]] Together {
    public:
        explicit Together(DataHandler& store) : _store(store) { ++_store._together; }
        Together(const Together&) = delete;
        Together& operator=(const Together&) = delete;
        ~Together();

    private:
        DataHandler& _store;
    };
    Together together() { return Together(*this); }

private:
    void searchData();
    void store(const char* key);

    engine::Record& _record;
    Progress _progress;
    int _together = 0;     // how many Together live
    bool _unsaved = false; // written while one lived
};

inline DataHandler& progress() {
    return DataHandler::getInstance();
}

// Such as "0$3$read".
std::string badgeKey(unsigned course, unsigned word, std::string_view type);

} // namespace services
