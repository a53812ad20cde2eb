#pragma once

#include <string>

#include "ecs/dynamic_array.h"
#include "engine/ui/gui.h"
#include "lib/vocabulary.h"

namespace QuarnLib::DebugUtils::QrnDebug {

/// A holder for on-screen debug texts. It draws nothing itself.
class QuarnDebugHelper final : public Engine::Behaviour {
public:
    /// Equal field by field, so that `textInfos` finds and removes texts by value.
    struct TextInfo {
        std::string text;
        int fontSize = 0;
        Vector3 pos;
        Engine::Color color;

        bool operator==(const TextInfo&) const = default;
    };

    /// The one helper, made at first use and kept across scene loads.
    static Engine::Ref<QuarnDebugHelper> Helper();

    Quarn::Ecs::DynamicArray<TextInfo> textInfos{initialCapacity};
    Engine::GuiStyle style;

private:
    static constexpr int initialCapacity = 32;

    ENGINE_DESCRIBE(QuarnDebugHelper, (Engine::Behaviour), style)
};

}  // namespace QuarnLib::DebugUtils::QrnDebug
