/*
 * Enters the UI's types in the type registry with a single call.
 */
#include "engine/ui/register_types.h"

#include "engine/reflect/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/mask.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_text.h"

namespace Engine {

void RegisterUiTypes(TypeRegistry& types) {
    // Shared bases such as UiBehaviour and TextGraphic are not in the list; a new widget type has
    // to be added to it.
    types.Add<RectTransform, Canvas, EventSystem, Image, RawImage, Mask, Button, InputField, UiText,
              MeshUiText>();
}

}  // namespace Engine
