#pragma once

namespace Quarn::QuarnEcsIntegration {

/// A component with a hook for an editor's inspector. It is a concept rather than a base, so that
/// components stay plain records.
template <class T>
concept IOnInspectorGUI = requires(T component) {
    component.OnInspectorGUI();
};

}  // namespace Quarn::QuarnEcsIntegration
