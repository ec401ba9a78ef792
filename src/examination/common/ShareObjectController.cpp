/*
 * Reads and writes the table of tested flags in one persistent record, a row of booleans for each
 * course. Reading also tidies: it creates the table when none is stored, and otherwise lays clean
 * booleans over what is there. Marking a word reads the whole table, changes one flag and writes
 * it all back, which it does only once a first read has created the history.
 */
#include "examination/common/ShareObjectController.h"

#include "engine/storage/Records.h"
#include "examination/common/ExaminationDispather.h"

namespace examination {

namespace {

constexpr std::string_view historyKey = "__testingHistory";

engine::Record& record() {
    return engine::record(ShareObjectController::recordName);
}

engine::Value asValue(const WordFlags& history) {
    engine::Value rows;
    for (const auto& row : history) {
        rows.push(engine::Value::listOf(row));
    }
    return rows;
}

void diagnose(std::string_view text) {
    MoreProductsDispather::getInstance().showDebugTips(text);
}

} // namespace

WordFlags ShareObjectController::getTestingHistoty() const {
    WordFlags history{};
    const engine::Value& stored = record()[historyKey];
    for (std::size_t course = 0; course < history.size(); ++course) {
        for (std::size_t index = 0; index < wordsPerCourse; ++index) {
            history[course][index] = stored[course][index].asBool();
        }
    }
    if (stored.isNull()) {
        diagnose("ShareObject examination 无历史数据");
        store(history);
        return history;
    }
    // What cannot be read counts as untested; the rest, and what this version does not know, stays.
    engine::Value kept = stored;
    if (engine::layOver(kept, asValue(history))) {
        record().keepMisshapen();
    }
    // Compares with what is stored, so that reading a history already in shape writes nothing.
    if (kept != stored) {
        record().set(historyKey, std::move(kept));
        writeData();
    }
    return history;
}

void ShareObjectController::setTestingHistoty(Word word, bool tested) const {
    if (!record().has(historyKey)) {
        diagnose("ShareObject examination 无历史数据,无法提交新测试数据！");
        return;
    }
    WordFlags history = getTestingHistoty();
    // A word outside the table makes at() throw before store is reached.
    history.at(word.course).at(word.index) = tested;
    store(history);
}

void ShareObjectController::writeData(std::string_view errorText) const {
    // The callback owns a copy of the text, since the view passed in may not outlive this call.
    record().flush([text = std::string(errorText)] { diagnose(text); });
}

void ShareObjectController::store(const WordFlags& history) const {
    engine::layOver(record().edit(historyKey), asValue(history));
    writeData();
}

} // namespace examination
