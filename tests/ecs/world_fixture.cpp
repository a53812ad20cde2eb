/*
 * Registers the types that the tests' worlds use; the 31 spare tags take ids 0 to 30, so red gets
 * 31 and blue 32.
 */
#include "ecs/world_fixture.h"

namespace Quarn::Ecs {

void ListTestTypes() {
    const TypeLists spareTags = []<int... N>(std::integer_sequence<int, N...>) {
        return TypeLists::Of<SpareTag<N>...>();
    }
    (std::make_integer_sequence<int, 31>());
    TypeManager::SetTypes(
        spareTags + TypeLists::Of<CountComp, ListComp, WideComp, QuarnEcsIntegration::DebugNameComp,
                                  SpareComp<0>, SpareComp<1>, SpareComp<2>, RedTag, BlueTag>());
}

}  // namespace Quarn::Ecs
