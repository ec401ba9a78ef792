/*
 * Turns the text of a scene file into shared definitions, and throws at the first thing that
 * breaks a rule. parseScene() parses the JSON and passes it to a Reader, which works through the
 * definitions in file order and appends each to a list once it is complete. Later definitions, the
 * root and the symbols refer to that list by index, so the order in the file matters. The small
 * functions before the Reader each convert one kind of value and check it on the way.
 */
#include "engine/content/SceneFile.h"

#include "engine/content/ContentFolder.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr int format = 1;
constexpr int maxFrames = 100'000;
constexpr int maxDepth = 64;
// Counts objects as placed, not as defined: a box placed ten times counts ten times.
constexpr std::size_t maxNodes = 200'000;
// Must not fall below maxFrames, as whole() sends its values through number() too.
constexpr double maxNumber = 1e6;

void require(bool holds, std::string_view fault) {
    if (!holds) {
        throw std::runtime_error(std::string(fault));
    }
}

double number(const Json& value) {
    const auto result = value.get<double>();
    require(std::abs(result) <= maxNumber, "a number is out of range");
    return result;
}

double positive(const Json& value) {
    const double result = number(value);
    require(result >= 0.01, "a size is not positive");
    return result;
}

// Only numbers written as integers pass, so 3.0 is refused. The range is checked on the double
// first, so that get<int>() cannot overflow.
int whole(const Json& value, int least, int most, std::string_view what) {
    if (!value.is_number_integer() || number(value) < least || number(value) > most) {
        throw std::runtime_error(
            fmt::format("{} is not a whole number from {} to {}", what, least, most));
    }
    return value.get<int>();
}

// A list that may be left out.
const Json::array_t& list(const Json& object, const char* key) {
    // Static, because the function returns a reference that must outlive the call. A key that is
    // present but holds no array makes get_ref() throw.
    static const Json::array_t none;
    return object.contains(key) ? object.at(key).get_ref<const Json::array_t&>() : none;
}

const Json::object_t& table(const Json& object, const char* key) {
    static const Json::object_t none;
    return object.contains(key) ? object.at(key).get_ref<const Json::object_t&>() : none;
}

// Compares the name with each choice in turn. Case counts, and a name that is not listed throws
// instead of giving a default.
template <typename T>
T choice(const Json& value, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const auto& name = value.get_ref<const std::string&>();
    for (const auto& [known, result] : choices) {
        if (known == name) {
            return result;
        }
    }
    throw std::runtime_error(fmt::format("\"{}\" means nothing here", name));
}

Rect bounds(const Json& object) {
    // at() throws if there are fewer than four numbers; further ones are ignored.
    const Json& box = object.at("bounds");
    return {number(box.at(0)), number(box.at(1)), number(box.at(2)), number(box.at(3))};
}

// "#RGB", "#RRGGBB" or "#RRGGBBAA".
Color color(const Json& value) {
    auto text = value.get<std::string>();
    // Both short forms are widened to nine characters: "#F80" becomes "#FF8800", then "#FF8800FF",
    // which gives the colour 0xFF8800 and an alpha of 255 / 255 = 1.
    if (text.size() == 4) {
        text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    }
    text += text.size() == 7 ? "FF" : "";
    std::uint32_t rgba = 0;
    // The size is tested first, as the pointers reach nine characters in. from_chars() stops at
    // the first character that is no hex digit, so stopping at the very end proves that all eight
    // were digits.
    require(text.size() == 9 && text.front() == '#' &&
                std::from_chars(text.data() + 1, text.data() + 9, rgba, 16).ptr == text.data() + 9,
            "a colour is not #RRGGBB");
    return {rgba >> 8, (rgba & 0xFF) / 255.0};
}

std::vector<Keyframe> keyframes(const Json& value) {
    if (!value.is_array()) {
        // A plain number becomes a single key on frame 1.
        return {{1, number(value)}};
    }
    std::vector<Keyframe> keys;
    for (const Json& key : value) {
        // Frames must strictly rise: after a key on frame 5 the next may come on 6 at the
        // earliest, so two keys never share a frame. The first key may lie before frame 1.
        const int earliest = keys.empty() ? -maxFrames : keys.back().frame + 1;
        keys.push_back({whole(key.at(0), earliest, maxFrames, "a key's frame"), number(key.at(1)),
                        choice<Ease>(key.at(2), {{"linear", Ease::Linear},
                                                 {"hold", Ease::Hold},
                                                 {"in", Ease::QuadIn},
                                                 {"out", Ease::QuadOut},
                                                 {"smooth", Ease::Smooth},
                                                 {"back_in", Ease::BackIn},
                                                 {"back_out", Ease::BackOut}})});
    }
    return keys;
}

LineDefinition line(const Json& object) {
    LineDefinition result{{}, positive(object.at("width")), color(object.at("color"))};
    for (const Json& point : list(object, "points")) {
        result.points.push_back({number(point.at(0)), number(point.at(1))});
    }
    return result;
}

TextDefinition text(const Json& object) {
    TextStyle style{positive(object.at("size")), color(object.at("color"))};
    style.bold = object.value("bold", false);
    if (object.contains("align")) {
        style.align = choice<Align>(
            object.at("align"),
            {{"left", Align::Left}, {"center", Align::Centre}, {"right", Align::Right}});
    }
    if (object.contains("leading")) {
        style.leading = positive(object.at("leading"));
    }
    if (object.contains("outline")) {
        // The outline is a pair of colour and width; a negative width becomes 0.
        style.outlineColor = color(object.at("outline").at(0));
        style.outline = std::max(number(object.at("outline").at(1)), 0.0);
    }
    return {object.at("text").get<std::string>(), bounds(object), style,
            object.value("wrap", false), object.value("editable", false)};
}

// A definition may use only earlier ones, so there are no cycles; what it would cost to make one
// is counted, so that a small file cannot ask for a boundless tree.
class Reader {
public:
    // Keeps a reference, so the folder string must outlive the reader.
    explicit Reader(const std::string& folder) : _folder(folder) {}

    SceneFile read(const Json& file) {
        require(file.at("format") == format, "it is of another format");
        for (const Json& object : list(file, "defs")) {
            try {
                define(object);
            } catch (const std::exception& error) {
                // An entry is appended only when it is complete, so the list's size is the index
                // of the definition that failed: if the third one fails, the message says
                // "definition 2".
                throw std::runtime_error(
                    fmt::format("definition {}: {}", _entries.size(), error.what()));
            }
        }
        SceneFile scene{earlier(file.at("root")).definition};
        // Load makes a Clip from the root, so no other type will do. Symbols may point at any
        // type.
        require(std::holds_alternative<ClipDefinition>(scene.root->value), "its root is no clip");
        for (const auto& [name, index] : table(file, "symbols")) {
            scene.symbols[name] = earlier(index).definition;
        }
        return scene;
    }

private:
    // A finished definition with the cost of its tree. The nodes include the definition itself: a
    // clip that places a box ten times has 11, and a clip that places that one ten times has 1 +
    // 110 = 111.
    struct Entry {
        DefinitionPtr definition;
        int depth = 1;
        std::size_t nodes = 1;
    };

    const Entry& earlier(const Json& index) const {
        // With nothing read yet the range is 0 to -1, so any index is refused. The returned
        // reference holds only until the next entry is appended.
        const int last = static_cast<int>(_entries.size()) - 1;
        return _entries[static_cast<std::size_t>(whole(index, 0, last, "a definition's number"))];
    }

    std::string file(const Json& object) const {
        return contentFile(_folder, object.at("file").get<std::string>());
    }

    void define(const Json& object) {
        const auto& type = object.at("type").get_ref<const std::string&>();
        // Only clip() raises the depth and the node count; the other types keep 1 for each.
        Entry entry;
        Definition definition;
        if (type == "clip") {
            definition.value = clip(object, entry);
        } else if (type == "art") {
            definition.value = ArtDefinition{file(object), bounds(object)};
        } else if (type == "box") {
            // The second value is the alpha, so a box without a colour is fully transparent.
            const Color fill = object.contains("color") ? color(object.at("color")) : Color{0, 0};
            definition.value = BoxDefinition{bounds(object), fill};
        } else if (type == "line") {
            definition.value = line(object);
        } else if (type == "text") {
            definition.value = text(object);
        } else {
            require(type == "sound", "its type is unknown");
            definition.value = Sound{object.at("name").get<std::string>(), file(object)};
        }
        entry.definition = std::make_shared<const Definition>(std::move(definition));
        // Comes last, so a definition that refers to itself finds no such index yet.
        _entries.push_back(std::move(entry));
    }

    ClipDefinition clip(const Json& object, Entry& entry) const {
        ClipDefinition result;
        // Must be read before the rest, because the labels, stops, cues and tracks are checked
        // against it.
        result.frames = whole(object.at("frames"), 1, maxFrames, "the number of frames");
        result.button = object.value("button", false);
        const auto frame = [&](const Json& value) {
            return whole(value, 1, result.frames, "a frame");
        };
        for (const auto& [name, number] : table(object, "labels")) {
            // Keyed by frame, so of two labels on one frame the later in the table's order stays.
            // The JSON library sorts a table by name.
            result.labels[frame(number)] = name;
        }
        for (const Json& stop : list(object, "stops")) {
            result.stops.push_back(frame(stop));
        }
        // The file may list its stops in any order. Repeated ones are kept.
        std::ranges::sort(result.stops);
        for (const Json& cue : list(object, "sounds")) {
            const auto* sound = std::get_if<Sound>(&earlier(cue.at("def")).definition->value);
            require(sound != nullptr, "a cue names no sound");
            // The cue gets its own copy of the sound, and does not add to the node count.
            result.cues.push_back({frame(cue.at("frame")), *sound, cue.value("narration", false)});
        }

        const Json::array_t& tracks = list(object, "tracks");
        for (const Json& placed : tracks) {
            const Entry& child = earlier(placed.at("def"));
            entry.depth = std::max(entry.depth, child.depth + 1);
            // Adds the child's whole tree. The limit is checked after each track and the child has
            // passed it too, so the sum never exceeds twice maxNodes.
            entry.nodes += child.nodes;
            require(entry.depth <= maxDepth, "clips are nested too deeply");
            require(entry.nodes <= maxNodes, "it holds too many objects");
            // Passes the full number of tracks, so that a mask may be a track further down the
            // list.
            result.tracks.push_back(track(placed, result.frames, static_cast<int>(tracks.size())));
        }
        // Waits until all tracks are read, since a mask may come after the track it masks.
        // Refusing a mask that has a mask also refuses a track that names itself.
        for (const Track& masked : result.tracks) {
            if (masked.mask >= 0) {
                Track& mask = result.tracks[static_cast<std::size_t>(masked.mask)];
                require(mask.mask < 0, "a mask has a mask");
                mask.isMask = true;
            }
        }
        return result;
    }

    Track track(const Json& object, int frames, int trackCount) const {
        const auto field = [&](const char* key, int least, int most, int otherwise) {
            return object.contains(key) ? whole(object.at(key), least, most, key) : otherwise;
        };
        Track result{earlier(object.at("def")).definition, object.value("name", "")};
        require(!std::holds_alternative<Sound>(result.child->value), "a track places a sound");
        result.first = field("first", 1, frames, 1);
        // Needs `first` to be read already: with a first of 5 in a clip of 20 frames, a last of 3
        // fails with "last is not a whole number from 5 to 20". Left out, it is the clip's last
        // frame.
        result.last = field("last", result.first, frames, frames);
        // -1 stands for no mask, which is what clip() tests for.
        result.mask = field("mask", 0, trackCount - 1, -1);
        result.decor = object.value("decor", false);
        result.hidden = object.value("hidden", false);
        result.sync = object.value("sync", false);
        // The position of a name here is its index in `keys`, so the order must match that of the
        // properties.
        constexpr std::array<const char*, propertyCount> names{
            "x", "y", "scale_x", "scale_y", "rotation", "alpha", "drawn"};
        for (std::size_t property = 0; property < propertyCount; ++property) {
            // A property that is left out keeps an empty list of keys.
            if (const auto found = object.find(names.at(property)); found != object.end()) {
                result.keys.at(property) = keyframes(*found);
            }
        }
        return result;
    }

    const std::string& _folder;
    std::vector<Entry> _entries;
};

} // namespace

SceneFile parseScene(const std::string& text, const std::string& folder) {
    // The reader's own words for what JSON says in its own terms.
    const auto plain = [](const Json::exception& error) {
        // The library's messages open with a tag in brackets. What follows the first "] " is kept,
        // or the whole text if there is none.
        const std::string_view what = error.what();
        return std::string(
            what.substr(what.find("] ") == std::string_view::npos ? 0 : what.find("] ") + 2));
    };
    try {
        SceneFile scene = Reader(folder).read(Json::parse(text));
        // Load reports this as both the loaded and the total bytes.
        scene.bytes = text.size();
        return scene;
    } catch (const Json::parse_error& error) {
        throw std::runtime_error("it is cut short or is not JSON: " + plain(error));
    } catch (const Json::exception& error) {
        throw std::runtime_error("it is of the wrong shape: " + plain(error));
    }
}

} // namespace engine
