#pragma once

#include "examination/play/Level.h"

namespace examination {

// Asks each word's character. A word that is passed here counts as tested.
class Level1 : public Level {
public:
    explicit Level1(const WordFlags& selection);
    void registParentFun(const std::function<void(Word)>& earnBadge) override;

private:
    Cargo cargoFor(Word word) const override { return {word}; }
    bool soundAlike(const Cargo& a, const Cargo& b) const override;
    void passed(Word word) override;

    std::function<void(Word)> _earnBadgeFun;
};

// Asks each word through one of its phrases.
class Level2 : public Level {
public:
    explicit Level2(const WordFlags& selection);

private:
    Cargo cargoFor(Word word) const override;
    bool soundAlike(const Cargo& a, const Cargo& b) const override { return a.phrase == b.phrase; }
};

// Makes a level by its full class name. Throws for an unknown one.
std::shared_ptr<Level> createLevel(std::string_view className, const WordFlags& selection);

} // namespace examination
