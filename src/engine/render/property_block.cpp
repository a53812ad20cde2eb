/*
 * Keeps shader values in a short list that is searched from the front. Setters go through
 * FindOrAdd, so a property has one entry, which holds both a vector and a texture.
 */
#include "engine/render/property_block.h"

#include <algorithm>

namespace Engine {

Vector4 PropertyBlock::GetVector(Property property) const {
    const Entry* entry = Find(property);
    return entry ? entry->value : Vector4(0);
}

Color PropertyBlock::GetColor(Property property) const {
    const Vector4 value = GetVector(property);
    return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> PropertyBlock::GetTexture(Property property) const {
    const Entry* entry = Find(property);
    return entry ? entry->texture : nullptr;
}

void PropertyBlock::SetVector(Property property, const Vector4& value) {
    FindOrAdd(property).value = value;
}

void PropertyBlock::SetTexture(Property property, std::shared_ptr<Texture> texture) {
    FindOrAdd(property).texture = std::move(texture);
}

// The pointer holds only until a property is added, which may move the entries. An entry may exist
// with a null texture, because only its vector was set or its texture was set back to null.
const PropertyBlock::Entry* PropertyBlock::Find(Property property) const {
    const auto found = std::ranges::find(entries, property, &Entry::property);
    return found != entries.end() ? &*found : nullptr;
}

PropertyBlock::Entry& PropertyBlock::FindOrAdd(Property property) {
    const auto found = std::ranges::find(entries, property, &Entry::property);
    return found != entries.end() ? *found : entries.emplace_back(Entry{property});
}

}  // namespace Engine
