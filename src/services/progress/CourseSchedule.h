#pragma once

namespace services {

// Marks the course with this index completed and open, raises the new-reward flag, and schedules
// the next course, unless it is open, for the first hour of tomorrow.
void completeCourse(unsigned course);

// Opens the pending course if its time has passed.
void openDueCourse();

} // namespace services
