#pragma once

#include "engine/core/Signal.h"
#include "engine/storage/Value.h"

namespace engine {

class Writer;

// A map that is kept between runs. It is empty at first, and changes stay in memory until flush().
class Record : public Value {
public:
    // Reads the file. One that cannot be understood is moved aside, and the record starts empty.
    // The writer writes it; a record without one is not kept: it reads its file, if it has one,
    // and never writes or moves it.
    Record(std::string file, Writer* writer);
    Record(const Record&) = delete;
    Record& operator=(const Record&) = delete;

    void clear() { Value::operator=(Map()); }

    // Writes the whole record, as it is now, to storage before it returns: to a draft beside its
    // file, which the next run takes up if this one ends at once. The writer then syncs it and puts
    // it in the file's place, behind what was flushed before, without this thread waiting for the
    // disk. A failure is reported as a fault, on this thread, and leaves the old file whole;
    // `onFailure` then runs as well: at once when the record may not be written (its file could not
    // be read) or its draft fails, else in a later tick or in Records::settle(). A record that is
    // not kept is never written, and never fails.
    void flush(Callback onFailure = {});

    // For a reader that finds what it cannot understand: reports that, and keeps a copy of the file
    // beside it, so that nothing is lost when the record is written in its proper shape.
    void keepMisshapen();

private:
    void read();

    std::string _file;
    Writer* _writer;
    bool _mayReplaceFile = true;
};

} // namespace engine
