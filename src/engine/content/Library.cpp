/*
 * Resolves symbols to definitions, first by the index read from library.json and then by the
 * symbols of scene files that are open. It refers to scene files and clip definitions only weakly,
 * so they last as long as somebody else holds them and are parsed again when next needed.
 * createClip() and findSound() build on definition() and check that the symbol is of the right
 * kind.
 */
#include "engine/content/Library.h"

#include "engine/content/ContentFolder.h"
#include "engine/content/Symbols.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace engine {

Library::Library(std::string folder) : _folder(std::move(folder)) {
    try {
        const auto index = nlohmann::json::parse(readFile(contentFile(_folder, "library.json")));
        // An index that is not an object, or an entry with neither "sound" nor "clip", throws and
        // ends in the same error as a missing file. An entry with both is taken as a sound.
        for (const auto& [name, entry] : index.get_ref<const nlohmann::json::object_t&>()) {
            const bool isSound = entry.contains("sound");
            _index[name] = {entry.at(isSound ? "sound" : "clip").get<std::string>(), isSound};
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(
            fmt::format("{} is not a content folder: library.json: {}", _folder, error.what()));
    }
}

std::shared_ptr<const SceneFile> Library::open(const std::string& path) {
    auto scene = _open[path].lock();
    if (!scene) {
        try {
            scene = std::make_shared<const SceneFile>(
                parseScene(readFile(contentFile(_folder, path)), _folder));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
        }
        // Stored only once parsing has succeeded, so a file that failed is tried again at the next
        // call.
        _open[path] = scene;
    }
    return scene;
}

DefinitionPtr Library::inOpenFiles(std::string_view symbol) const {
    // If several open files have the symbol, the first by path wins.
    for (const auto& [path, weak] : _open) {
        if (const auto scene = weak.lock(); scene && scene->symbols.contains(symbol)) {
            return scene->symbols.find(symbol)->second;
        }
    }
    return nullptr;
}

bool Library::has(std::string_view symbol) const {
    return _index.contains(symbol) || inOpenFiles(symbol);
}

DefinitionPtr Library::definition(std::string_view symbol) {
    const auto found = _index.find(symbol);
    if (found == _index.end()) {
        if (DefinitionPtr loaded = inOpenFiles(symbol)) {
            return loaded;
        }
        throw std::runtime_error(fmt::format("there is no symbol \"{}\"", symbol));
    }
    Entry& entry = found->second;
    // Made anew at each call, without opening the file. The name stays empty here, and findSound()
    // gives the symbol as the name.
    if (entry.isSound) {
        return std::make_shared<const Definition>(
            Definition{Sound{{}, contentFile(_folder, entry.file)}});
    }
    DefinitionPtr definition = entry.definition.lock();
    if (!definition) {
        // A symbol's file comes in as a load's does, only at once.
        const bool arriving = !_open[entry.file].lock();
        // Unless something else holds the scene file, it is let go at the end of this statement,
        // so the root is remembered separately. `arriving` has to be settled before this call,
        // which enters the file in `_open`.
        definition = open(entry.file)->root;
        entry.definition = definition;
        // Announced after the definition is remembered, so a listener that asks for the same
        // symbol gets this one and causes no second load.
        if (arriving) {
            announceArrival(std::string(symbol));
        }
    }
    return definition;
}

bool hasSymbol(std::string_view name) {
    return Library::current().has(name);
}

ClipPtr createClip(std::string_view symbol) {
    DefinitionPtr definition = Library::current().definition(symbol);
    if (!std::holds_alternative<ClipDefinition>(definition->value)) {
        throw std::runtime_error(fmt::format("the symbol \"{}\" is not a clip", symbol));
    }
    ClipPtr clip = Clip::create(std::move(definition), nullptr);
    clip->setSymbol(std::string(symbol));
    return clip;
}

Sound findSound(std::string_view symbol) {
    const DefinitionPtr definition = Library::current().definition(symbol);
    if (const auto* sound = std::get_if<Sound>(&definition->value)) {
        return {std::string(symbol), sound->file};
    }
    throw std::runtime_error(fmt::format("the symbol \"{}\" is not a sound", symbol));
}

} // namespace engine
