#pragma once

#include <string>

namespace services {

struct GetStaticAttribute {
    static constexpr const char* _suffixName = ".scene";
};

// "swfs/MainUI" with the content-file suffix.
inline std::string scenePath(const std::string& name) {
    return name + GetStaticAttribute::_suffixName;
}

// The path of one of a course's own files, such as "Game". Courses count from 1.
inline std::string coursePath(unsigned course, const std::string& file) {
    return scenePath("swfs/courseLearn/course" + std::to_string(course) + "/" + file);
}

} // namespace services
