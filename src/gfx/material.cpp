/*
 * Stores parameters in insertion order and finds them by linear search; setting a new name can
 * reallocate the list, invalidating pointers from get.
 */
#include "gfx/material.hpp"

namespace gfx {

Material& Material::set(const std::string& name, ParamValue value) {
    for (auto& [n, v] : params_)
        if (n == name) {
            v = std::move(value);
            return *this;
        }
    params_.emplace_back(name, std::move(value));
    return *this;
}

const ParamValue* Material::get(const std::string& name) const {
    for (const auto& [n, v] : params_)
        if (n == name) return &v;
    return nullptr;
}

}  // namespace gfx
