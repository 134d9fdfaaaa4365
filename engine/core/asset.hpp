#pragma once
// Base of everything a scene refers to by name but does not own as an object: sprites, audio clips,
// fonts, materials and data assets. Shared by reference (std::shared_ptr) between components.

#include <string>

namespace engine {

class Asset {
public:
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

}  // namespace engine
