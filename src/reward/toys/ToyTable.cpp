/*
 * Builds a toy from its number, through a table of functions that each construct one class and
 * hand it back as a Toy.
 */
#include "reward/toys/Toy10Main.h"
#include "reward/toys/Toy11Main.h"
#include "reward/toys/Toy12Main.h"
#include "reward/toys/Toy13Main.h"
#include "reward/toys/Toy14Main.h"
#include "reward/toys/Toy15Main.h"
#include "reward/toys/Toy1Main.h"
#include "reward/toys/Toy2Main.h"
#include "reward/toys/Toy3Main.h"
#include "reward/toys/Toy4Main.h"
#include "reward/toys/Toy5Main.h"
#include "reward/toys/Toy6Main.h"
#include "reward/toys/Toy7Main.h"
#include "reward/toys/Toy8Main.h"
#include "reward/toys/Toy9Main.h"

#include <array>

namespace reward {

namespace {

template <typename Kind>
std::unique_ptr<Toy> make(engine::ClipPtr scene) {
    return std::make_unique<Kind>(std::move(scene));
}

// The order is the numbering: the entry at index n - 1 makes toy n, so 9 picks index 8, Toy9Main.
constexpr std::array makers{
    make<Toy1Main>,  make<Toy2Main>,  make<Toy3Main>,  make<Toy4Main>,  make<Toy5Main>,
    make<Toy6Main>,  make<Toy7Main>,  make<Toy8Main>,  make<Toy9Main>,  make<Toy10Main>,
    make<Toy11Main>, make<Toy12Main>, make<Toy13Main>, make<Toy14Main>, make<Toy15Main>,
};

} // namespace

// Number 0 becomes a huge index in the cast, so at() throws std::out_of_range for it just as for
// 16.
std::unique_ptr<Toy> createToy(int number, engine::ClipPtr scene) {
    return makers.at(static_cast<std::size_t>(number - 1))(std::move(scene));
}

} // namespace reward
