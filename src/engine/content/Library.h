#pragma once

#include "engine/content/SceneFile.h"
#include "engine/core/Service.h"

namespace engine {

// The content folder: its scene files, and the one space of symbols.
class Library : public Service<Library> {
public:
    // Throws if the folder has no index of symbols.
    explicit Library(std::string folder);

    // Shared by all who hold it at one time, during which its symbols can be found. Throws an
    // error that names the file and the fault.
    std::shared_ptr<const SceneFile> open(const std::string& path);

    bool has(std::string_view symbol) const;
    // A clip's or a sound's. Throws for an unknown name.
    DefinitionPtr definition(std::string_view symbol);

private:
    struct Entry {
        std::string file;
        bool isSound = false;
        std::weak_ptr<const Definition> definition;
    };

    DefinitionPtr inOpenFiles(std::string_view symbol) const;

    std::string _folder;
    std::map<std::string, Entry, std::less<>> _index;
    std::map<std::string, std::weak_ptr<const SceneFile>> _open;
};

// Tells the listeners of onSceneArrival() that a scene file has come in.
void announceArrival(const std::string& name);

} // namespace engine
