#pragma once

#include "engine/storage/Value.h"

namespace engine {

// A map that is kept between runs. It is empty at first, and changes stay in memory until flush().
class Record : public Value {
public:
    // Reads the file. One that cannot be understood is moved aside, and the record starts empty.
    // A record that is not kept reads its file, if it has one, and never writes or moves it.
    explicit Record(std::string file, bool kept = true);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    void clear() { Value::operator=(Map()); }

    // Writes the whole record. A failure is reported as a fault, and leaves the old file whole. A
    // record that is not kept only says that it succeeded.
    bool flush();

    // For a reader that finds what it cannot understand: reports that, and keeps a copy of the file
    // beside it, so that nothing is lost when the record is written in its proper shape.
    void keepMisshapen();

private:
    void read();

    std::string _file;
    bool _kept;
    bool _mayReplaceFile = true;
};

} // namespace engine
