#include "examination/play/Levels.h"

#include "services/random/Chance.h"
#include "services/shell/Lifetime.h"

#include <algorithm>
#include <stdexcept>

namespace examination {

namespace {

// The content build refuses a curriculum that these two tables do not fit.

constexpr std::array<std::pair<Word, Word>, 6> sameSoundArr{{
    {{11, 7}, {14, 2}}, // 林 淋
    {{0, 3}, {12, 0}},  // 蜜 密
    {{1, 0}, {2, 6}},   // 勤 琴
    {{10, 0}, {14, 3}}, // 师 湿
    {{1, 2}, {5, 2}},   // 西 吸
    {{2, 1}, {9, 3}},   // 右 幼
}};

// A word is asked through the phrase at its own place; these few also stand in a neighbour's.
constexpr std::array<std::pair<Word, std::array<unsigned, 2>>, 6> wordsInfoArr{{
    {{0, 3}, {3, 4}},  // 蜜
    {{2, 6}, {5, 6}},  // 琴
    {{3, 2}, {2, 3}},  // 眼
    {{4, 5}, {4, 5}},  // 包
    {{7, 1}, {0, 1}},  // 牙
    {{13, 3}, {3, 4}}, // 病
}};

} // namespace

Level1::Level1(const WordFlags& selection)
    : Level(selection,
            {.number = 1, .tipSound = "$_wordTipsMp3_examinationModule", .catchesToPass = 3}) {}

void Level1::registParentFun(const std::function<void(Word)>& earnBadge) {
    _earnBadgeFun = earnBadge;
}

bool Level1::soundAlike(const Cargo& a, const Cargo& b) const {
    return std::ranges::any_of(sameSoundArr, [&](const auto& pair) {
        return pair == std::pair{a.word, b.word} || pair == std::pair{b.word, a.word};
    });
}

void Level1::passed(Word word) {
    services::callIfSet(_earnBadgeFun, word);
}

Level2::Level2(const WordFlags& selection)
    : Level(selection,
            {.number = 2, .tipSound = "$_wordsTipsMp3_examinationModule", .catchesToPass = 2}) {}

Level::Cargo Level2::cargoFor(Word word) const {
    for (const auto& [listed, phrases] : wordsInfoArr) {
        if (listed == word) {
            return {word, Word{word.course, phrases.at(services::randomIndex(phrases.size()))}};
        }
    }
    return {word, word};
}

std::shared_ptr<Level> createLevel(std::string_view className, const WordFlags& selection) {
    if (className == "com.qorbel.examination.modules.Level1") {
        return std::make_shared<Level1>(selection);
    }
    if (className == "com.qorbel.examination.modules.Level2") {
        return std::make_shared<Level2>(selection);
    }
    throw std::invalid_argument("there is no level " + std::string(className));
}

} // namespace examination
