#pragma once
// A linked GLSL ES 3.00 program with its uniforms looked up once. Values are converted to the
// uniform's declared type where that is natural (a vec3 colour given to a vec4 uniform gets
// alpha 1, a float given to a vector fills every component).
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "gfx/material.hpp"

namespace gfx::gl {

class ShaderProgram {
  public:
    // nullptr, with the compiler's message in error, when it does not compile or link.
    static std::unique_ptr<ShaderProgram> build(const std::string& vertex, const std::string& fragment,
                                                std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    std::uint32_t id() const { return id_; }
    bool has(const std::string& name) const { return uniforms_.count(name) > 0; }
    // Returns whether the uniform exists; samplers take the unit number as a float.
    bool set(const std::string& name, const ParamValue& value) const;
    void set_int(const std::string& name, int value) const;
    void set_mat4(const std::string& name, const glm::mat4& value) const;
    bool is_sampler(const std::string& name) const;

  private:
    struct Uniform {
        int location;
        std::uint32_t type;
    };
    ShaderProgram() = default;
    std::uint32_t id_ = 0;
    std::unordered_map<std::string, Uniform> uniforms_;
};

}  // namespace gfx::gl
