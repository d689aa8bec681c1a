#pragma once
// A material: a shader name the renderer knows ("UI/Blur") and its float properties ("_Size").
// Graphics share materials through shared_ptr, so changing one changes every graphic using it.
#include <map>
#include <string>

namespace platform {

struct Material {
    std::string shader;
    std::map<std::string, float> floats;

    float GetFloat(const std::string& name) const {
        auto it = floats.find(name);
        return it == floats.end() ? 0.0f : it->second;
    }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    bool HasProperty(const std::string& name) const { return floats.count(name) != 0; }
};

}  // namespace platform
