/*
 * Turns the icon collection's JSON into a map from icon name to SVG body: load reads the whole
 * file as text, from_json_text checks and parses it, and body looks names up.
 */
#include "icon_set.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace art_tool {

IconSet IconSet::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string() +
                                 " (scripts/make-art.sh installs the icon collection with npm ci)");
    std::ostringstream text;
    text << in.rdbuf();
    return from_json_text(text.str());
}

IconSet IconSet::from_json_text(const std::string& text) {
    // With exceptions off, bad syntax yields a discarded value that is no object, so it ends in
    // the same throw as a wrong shape.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object() || !json.contains("icons") || !json["icons"].is_object())
        throw std::runtime_error("not an icon collection: no \"icons\" table");
    IconSet set;
    set.view_size_ = json.value("width", 512);
    // Entries without a text body are skipped and later count as unknown icons.
    for (const auto& [name, icon] : json["icons"].items())
        if (icon.is_object() && icon.contains("body") && icon["body"].is_string())
            set.bodies_.emplace(name, icon["body"].get<std::string>());
    return set;
}

const std::string& IconSet::body(const std::string& name) const {
    auto it = bodies_.find(name);
    if (it == bodies_.end()) throw UnknownIcon(name);
    return it->second;
}

}  // namespace art_tool
