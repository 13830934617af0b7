#pragma once
// A shader material: the name of a shader program in shaders/ and its named parameters.
//   auto foil = std::make_shared<gfx::Material>("foil");
//   foil->set("tint", glm::vec3(1.0f, 0.9f, 0.55f)).set("strength", 0.6f).set("offset", 0.42f);
//   list.push_material(foil); list.image(tex, rect); list.pop_material();
// Parameters reach the shader as uniforms of the same names. A texture parameter is bound to a
// sampler uniform of that name.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "gfx/texture.hpp"

namespace gfx {

using ParamValue = std::variant<float, glm::vec2, glm::vec3, glm::vec4, std::shared_ptr<Texture>>;

class Material {
  public:
    explicit Material(std::string shader) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    Material& set(const std::string& name, ParamValue value);
    // nullptr when the parameter was never set.
    const ParamValue* get(const std::string& name) const;
    const std::vector<std::pair<std::string, ParamValue>>& params() const { return params_; }

  private:
    std::string shader_;
    std::vector<std::pair<std::string, ParamValue>> params_;
};

}  // namespace gfx
