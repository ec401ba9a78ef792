/*
 * Lists the symbol names that the library has to carry, and filters that list by what the engine
 * can find. The constructor fills the list through init(), and missing() asks the engine anew on
 * each call.
 */
#include "services/curriculum/QuoteMovieClip.h"

#include "engine/content/Symbols.h"
#include "services/curriculum/DataStringType.h"
#include "services/curriculum/SoundNames.h"

#include <algorithm>

namespace services {

namespace {

// How many words with a sound of their own the picture books of the offered courses have.
constexpr std::array bookWordCounts{6U, 1U, 1U};

} // namespace

void QuoteMovieClip::init() {
    _symbols = {"$_WordLib_mc",        "$_WordCard_mc",       "$_CoursePic_mc",
                "$_WordCare1_mc",      "$_WordCare2_mc",      "$_WordCare3_mc",
                "$_titleMp3",          "$_classroomGuideMp3", "$_game_end_mp3_1",
                "$_game_fail_mp3_1",   "$_addSpeSound1",      "$_game3BgSound",
                "$_mp3_game_help_3_1", "$_mp3_game_help_3_2"};
    // Only courses with an entry in bookWordCounts are listed, three of the fifteen, so covering
    // another takes a new entry there.
    for (unsigned course = 1; course <= bookWordCounts.size(); ++course) {
        for (unsigned word = 1; word <= DataStringType::WORDS_PER_COURSE; ++word) {
            _symbols.push_back(wordSound(course, word));
            for (unsigned term = 1; term <= DataStringType::TERMS_PER_WORD; ++term) {
                _symbols.push_back(termSound(course, word, term));
            }
        }
        for (unsigned word = 1; word <= bookWordCounts.at(course - 1); ++word) {
            _symbols.push_back(bookWordSound(course, word));
        }
        // Course 1 reads row 0 of the table, and a course without pages adds no sentence.
        const auto pages = DataStringType::picbook_coursePicTotalArr.at(course - 1).size();
        for (unsigned page = 1; page <= pages; ++page) {
            _symbols.push_back(sentenceSound(course, page));
        }
    }
}

std::vector<std::string> QuoteMovieClip::missing() const {
    // Works on a copy, so symbols() stays whole; the names left keep their order.
    std::vector<std::string> lacking = _symbols;
    std::erase_if(lacking, engine::hasSymbol);
    return lacking;
}

} // namespace services
