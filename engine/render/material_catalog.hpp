#pragma once
// What one runtime's materials are read and drawn by: the identifiers of property names and the
// draw procedures by name. The identifier of a name stays the same for the runtime's life: look it
// up once (propertyId("_Fill")) and keep it. The radial ring ("RadialRing") is built in. Main
// thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/draw_procedure.hpp"

namespace engine {

class Runtime;

class MaterialCatalog {
public:
    // The runtime's own, made on first use and gone with the runtime.
    static MaterialCatalog& of(Runtime& runtime);

    MaterialCatalog();
    MaterialCatalog(const MaterialCatalog&) = delete;
    MaterialCatalog& operator=(const MaterialCatalog&) = delete;

    // Identifiers count from 1 in the order names are first asked for.
    int propertyId(std::string_view name);
    // Null when no procedure has that name. Lives as long as the catalog.
    const DrawProcedure* findProcedure(std::string_view name) const;

private:
    std::map<std::string, int, std::less<>> propertyIds_;
    std::vector<std::pair<std::string, std::unique_ptr<DrawProcedure>>> procedures_;
};

}  // namespace engine
