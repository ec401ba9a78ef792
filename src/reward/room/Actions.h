#pragma once

#include <array>
#include <span>

namespace reward {

enum class Form { Normal, Super };

// An action of a form's panel, counted from 1.
struct Action {
    Form form;
    int number;

    bool operator==(const Action&) const = default;
};

// What the mascot can do in one form, by the labels of its file.
struct Repertoire {
    const char* idle;
    const char* transform; // leads to this form
    std::span<const char* const> actions;
    int openAtStart;                      // so many of the first actions need not be earned
    std::array<const char*, 6> reactions; // to the body spots
    std::array<double, 5> spotY;          // of every spot but the head's
};

inline constexpr int firstBodySpot = 90;

const Repertoire& repertoire(Form form);
// The action that a course, counted from 1, unlocks.
Action actionOfCourse(int course);

} // namespace reward
