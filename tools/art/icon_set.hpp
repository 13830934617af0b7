#pragma once
// The Game Icons collection, read from the npm package's one JSON file: every icon's SVG body
// on a 512 × 512 view box, by name.
//   art_tool::IconSet icons = art_tool::IconSet::load(path);
//   const std::string& body = icons.body("flame");   // throws UnknownIcon for a name it lacks
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

namespace art_tool {

struct UnknownIcon : std::runtime_error {
    explicit UnknownIcon(const std::string& name)
        : std::runtime_error("the icon collection has no icon named \"" + name + "\"") {}
};

class IconSet {
  public:
    // Throws std::runtime_error when the file is missing or is not the collection's JSON.
    static IconSet load(const std::filesystem::path& file);
    static IconSet from_json_text(const std::string& text);

    const std::string& body(const std::string& name) const;
    int view_size() const { return view_size_; }

  private:
    std::map<std::string, std::string> bodies_;
    int view_size_ = 512;
};

}  // namespace art_tool
