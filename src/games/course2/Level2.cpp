/*
 * Lets the child select an option and then answer with it by tapping a nest. The word order,
 * _sideArr and _nestArr run in parallel by question position, so all three are filled before the
 * first layout. A group's four nests are opened together and close one by one as they are solved,
 * while the options are drawn anew for each question. Right and wrong answers both end in
 * respond(), where two characters react beside the spoken reply.
 */
#include "games/course2/Level2.h"

#include "games/course2/GameDispather.h"

#include <fmt/core.h>

#include <numeric>

namespace games::course2 {

using namespace services;

namespace {

constexpr int nestCount = 18;
constexpr int groupSize = 4;

// 东 and 西 fit each other's phrases, so they are kept apart.
constexpr int east = 1;
constexpr int west = 2;

// Gives the word that drawOptions() must leave out; for the other six words there is none.
std::optional<int> rivalOf(int word) {
    if (word != east && word != west) {
        return {};
    }
    return word == east ? west : east;
}

std::vector<int> initQuestionArr() {
    std::array pool{0, 3, 4, 5, 6, 7};
    mixAll(pool, true);
    // All four nests of a group are open at once, so one of the pair goes into each group. A pool
    // of 6, 0, 3, 5, 4, 7 gives 1, 6, 0, 3 and 5, 2, 4, 7.
    std::vector order{east, pool[0], pool[1], pool[2]};
    std::vector second{pool[3], west, pool[4], pool[5]};
    // Each group is mixed on its own; mixing all eight together could bring the pair into one
    // group.
    mixAll(order, true);
    std::ranges::copy(mixAll(second, true), std::back_inserter(order));
    return order;
}

} // namespace

Level2::Level2(engine::ClipPtr content)
    : Level(std::move(content), 2, askedPhraseSound,
            {Level2_headMovie, Level2_guideMovie, Level2_questionPart}) {}

std::vector<int> Level2::initContent() {
    for (int slot = 0; slot < optionCount; ++slot) {
        listen(option(slot), [this, slot] { onSelected(slot); });
    }
    std::vector<int> order = initQuestionArr();
    initTypeArr();
    initNestArr();
    return order;
}

void Level2::initTypeArr() {
    std::generate_n(std::back_inserter(_sideArr), wordCount,
                    [] { return static_cast<Side>(randomIndex(2)); });
}

void Level2::initNestArr() {
    std::vector<int> numbers(nestCount);
    std::iota(numbers.begin(), numbers.end(), 0);
    // Two draws of four fill the eight entries; wordCount has to stay a multiple of groupSize for
    // the count to come out even.
    while (std::ssize(_nestArr) < wordCount) {
        std::ranges::copy(drawFrom(numbers, groupSize), std::back_inserter(_nestArr));
    }
}

void Level2::layOutQuestion() {
    // True for questions 0 and 4, the first of each group.
    if (questionIndex() % groupSize == 0) {
        // Hiding comes before showing, because for question 0 firstCharacter() is this same clip.
        clip("QV_mc").hide();
        firstCharacter().show();
        freshNest();
    }
    freshOptions();
}

void Level2::freshNest() {
    _openNests.clear();
    // All nests are reset, including those that the last group left on "result".
    for (int number = 0; number < nestCount; ++number) {
        nest(number).gotoAndStop("normal");
        nest(number).setInputEnabled(false);
    }
    // At question 4 this opens the nests of positions 4 to 7, not just that of the current
    // question.
    for (int position = questionIndex(); position < questionIndex() + groupSize; ++position) {
        const auto index = static_cast<std::size_t>(position);
        const int number = _nestArr.at(index);
        engine::Clip& open = nest(number);
        open.gotoAndStop(fmt::format("empty{}", static_cast<int>(_sideArr.at(index))));
        open.clip("word_mc").gotoAndStop(wordAt(position) + 1);
        open.setInputEnabled(true);
        open.raise();
        // These clicks don't go through listen(), so the pause check is added here. Keeping them
        // by nest number lets lightUp() drop a single one.
        _openNests[number] = open.onClick(unlessPaused([this, number] { onAnswerLogic(number); }));
    }
}

void Level2::freshOptions() {
    const Side side = _sideArr.at(static_cast<std::size_t>(questionIndex()));
    for (int slot = 0; const int word : drawOptions(rivalOf(answer()))) {
        const bool key = word == answer();
        if (key) {
            _keySlot = slot;
        }
        // The phrases' other halves follow the taught characters.
        const int firstFrame = key && side == Side::Taught ? wordCount + 1 : 1;
        option(slot++).clip("word_mc").gotoAndStop(firstFrame + word);
    }
}

std::vector<KeyData> Level2::focusItems() {
    std::vector<KeyData> items;
    items.reserve(optionCount + 2 + _openNests.size());
    for (int slot = 0; slot < optionCount; ++slot) {
        items.emplace_back(option(slot), "type1", [this, slot] { onSelected(slot); });
    }
    items.push_back(replayItem("type2"));
    items.push_back(tipsItem("type3"));
    for (const auto& open : _openNests) {
        const int number = open.first;
        items.emplace_back(nest(number), "type0", [this, number] { onAnswerLogic(number); });
    }
    return items;
}

void Level2::onSelected(int slot) {
    // Clearing first steps the old option back one frame; tapping the selected option again leaves
    // it selected.
    clearSelection();
    GameDispather::getInstance().soundPublicClickEffect();
    _currentSelected = slot;
    option(slot).nextFrame();
}

void Level2::clearSelection() {
    // The exchange empties the selection as it reads it, so a second call can't step the option
    // back twice.
    if (const auto slot = std::exchange(_currentSelected, {})) {
        option(*slot).prevFrame();
    }
}

void Level2::onAnswerLogic(int number) {
    // A nest tapped with no option selected is not counted as an answer.
    if (!_currentSelected) {
        return;
    }
    // Both halves must fit: the key option on another open nest is still wrong.
    const bool right =
        _currentSelected == _keySlot && nest(number).clip("word_mc").frame() == answer() + 1;
    // The two motions are the reactions of the two characters in respond().
    beginAnswer(right, 2);
    if (right) {
        lightUp(number);
    } else {
        respond();
    }
}

void Level2::lightUp(int number) {
    engine::Clip& solved = nest(number);
    solved.gotoAndStop("result");
    solved.clip("result_mc").gotoAndStop(answer() + 1);
    solved.setInputEnabled(false);
    // focusItems() walks this map, so the solved nest leaves the keys as well as the clicks.
    _openNests.erase(number);

    engine::Clip& light = clip("flashLightMovie");
    light.setPosition(solved.position());
    light.show();
    light.gotoAndPlay(2);
    _enterFrameListener.listen(light, light.frameCount(), [this, &light] {
        light.gotoAndStop(1);
        light.hide();
        // The reply and the reactions wait for the light and the repeated phrase, so the answer
        // can't settle before these are over.
        repeatQuestion([this] { respond(); });
    });
}

void Level2::respond() {
    reply();
    for (engine::Clip* character : {&firstCharacter(), &clip("bee_mc")}) {
        react(*character, [this, character] {
            character->gotoAndStop("normal");
            motionOver();
        });
    }
}

engine::Clip& Level2::firstCharacter() const {
    return clip(questionIndex() < groupSize ? "QV_mc" : "QZ_mc");
}

} // namespace games::course2
