#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/reflect/type_of.h"

namespace QuarnLib::Tune {

/// Marks described fields of a system for `TuneMono`. The system derives from it and names them:
///
///     FallSystem() : TuneAttribute(Engine::TypeOf<FallSystem>(), {"gravity"}) {}
class TuneAttribute {
public:
    const Engine::TypeInfo& TunedType() const { return *tunedType; }
    const std::vector<std::string_view>& TunedNames() const { return tunedNames; }

protected:
    /// `type` is the system's own class.
    TuneAttribute(const Engine::TypeInfo& type, std::vector<std::string_view> names)
        : tunedType(&type), tunedNames(std::move(names)) {}

private:
    const Engine::TypeInfo* tunedType;
    std::vector<std::string_view> tunedNames;
};

}  // namespace QuarnLib::Tune
