/*
 * Compiles and links a vertex and a fragment shader, then records the location and type of each
 * active uniform by name. The setters look names up in that table instead of asking GL, and skip a
 * name that isn't there, so callers can offer values a shader doesn't use. They write to whichever
 * program is current, so glUseProgram must come before them. A failed build gives a null pointer
 * and a message, and leaves no GL objects behind.
 */
#include "gfx/gl/shader_program.hpp"

#include <vector>

#include "gfx/gl/gl.hpp"

namespace gfx::gl {

namespace {

// Returns 0 on failure, with the shader deleted and the log in error. On success the caller owns
// the shader and error is left alone.
GLuint compile(GLenum kind, const std::string& source, std::string& error) {
    GLuint s = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // At least one zero byte, so data() reads as an empty string when the driver reports no
        // log.
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

glm::vec4 as_vec4(const ParamValue& v, float fill_w) {
    if (auto f = std::get_if<float>(&v)) return glm::vec4(*f);
    if (auto a = std::get_if<glm::vec2>(&v)) return {*a, 0, fill_w};
    if (auto b = std::get_if<glm::vec3>(&v)) return {*b, fill_w};
    if (auto c = std::get_if<glm::vec4>(&v)) return *c;
    return glm::vec4(0);
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::build(const std::string& vertex, const std::string& fragment,
                                                    std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return nullptr;
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return nullptr;
    }
    // Owned from here on, so the early return after a failed link deletes the program through the
    // destructor.
    std::unique_ptr<ShaderProgram> p(new ShaderProgram());
    p->id_ = glCreateProgram();
    glAttachShader(p->id_, vs);
    glAttachShader(p->id_, fs);
    // Takes effect at the next link, so it must precede glLinkProgram. A layout(location) in the
    // shader source wins over these, as with a_uv at location 2 in the scene's vertex stage.
    glBindAttribLocation(p->id_, 0, "a_pos");
    glBindAttribLocation(p->id_, 1, "a_uv");
    glBindAttribLocation(p->id_, 2, "a_color");
    glBindAttribLocation(p->id_, 3, "a_local");
    glLinkProgram(p->id_);
    // Only marks them: GL keeps attached shaders until the program itself goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p->id_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(p->id_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(std::max(len, 1)));
        glGetProgramInfoLog(p->id_, len, nullptr, log.data());
        error = std::string("link: ") + log.data();
        return nullptr;
    }
    GLint count = 0;
    glGetProgramiv(p->id_, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(p->id_, static_cast<GLuint>(i), sizeof name, &len, &size, &type, name);
        std::string n(name, static_cast<std::size_t>(len));
        // GL reports an array by its first element, "name[0]". The table drops the bracket so
        // callers use the bare name, while the location is asked for with the full one.
        if (auto bracket = n.find('['); bracket != std::string::npos) n.resize(bracket);
        p->uniforms_[n] = {glGetUniformLocation(p->id_, name), type};
    }
    return p;
}

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

bool ShaderProgram::is_sampler(const std::string& name) const {
    auto it = uniforms_.find(name);
    return it != uniforms_.end() && it->second.type == GL_SAMPLER_2D;
}

void ShaderProgram::set_int(const std::string& name, int value) const {
    if (auto it = uniforms_.find(name); it != uniforms_.end()) glUniform1i(it->second.location, value);
}

// glm stores matrices by column, as GL expects, hence no transpose.
void ShaderProgram::set_mat4(const std::string& name, const glm::mat4& value) const {
    if (auto it = uniforms_.find(name); it != uniforms_.end())
        glUniformMatrix4fv(it->second.location, 1, GL_FALSE, &value[0][0]);
}

// Converts to the declared type: a vec3 (1, 0.5, 0) reaches a vec4 uniform as (1, 0.5, 0, 1), and
// a float uniform takes just x. False means the name is not active or its type is not handled
// below.
bool ShaderProgram::set(const std::string& name, const ParamValue& value) const {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) return false;
    const GLint loc = it->second.location;
    const glm::vec4 v = as_vec4(value, 1.0f);
    switch (it->second.type) {
        case GL_FLOAT:
            glUniform1f(loc, v.x);
            break;
        case GL_FLOAT_VEC2:
            glUniform2f(loc, v.x, v.y);
            break;
        case GL_FLOAT_VEC3:
            glUniform3f(loc, v.x, v.y, v.z);
            break;
        case GL_FLOAT_VEC4:
            glUniform4f(loc, v.x, v.y, v.z, v.w);
            break;
        // The cast drops the fraction, so 2.9 arrives as 2.
        case GL_INT:
        case GL_BOOL:
        case GL_SAMPLER_2D:
            glUniform1i(loc, static_cast<GLint>(v.x));
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace gfx::gl
