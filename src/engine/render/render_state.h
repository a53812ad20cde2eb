#pragma once

#include "engine/reflect/describe.h"

namespace Engine {

enum class BlendMode {
    Alpha,
    Additive,
    Opaque,             ///< replaces what is there, which is the cheapest
    OpaqueAddingAlpha,  ///< replaces the colour and sums the opacity, for building up a field
};
ENGINE_DESCRIBE_ENUM(BlendMode, Alpha, Additive, Opaque, OpaqueAddingAlpha)

/// Compares the reference, on the left, with the stencil buffer. Materials hold these numbers.
enum class StencilComparison {
    Disabled,
    Never,
    Less,
    Equal,
    LessOrEqual,
    Greater,
    NotEqual,
    GreaterOrEqual,
    Always,
};
ENGINE_DESCRIBE_ENUM(StencilComparison, Disabled, Never, Less, Equal, LessOrEqual, Greater,
                     NotEqual, GreaterOrEqual, Always)

enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement };
ENGINE_DESCRIBE_ENUM(StencilOperation, Keep, Zero, Replace, Increment, Decrement)

struct StencilState {
    StencilComparison comparison = StencilComparison::Disabled;
    int reference = 0;
    /// Done where the comparison holds and the shape is not transparent.
    StencilOperation pass = StencilOperation::Keep;

    bool operator==(const StencilState&) const = default;

    ENGINE_DESCRIBE(StencilState, (), comparison, reference, pass)
};

/// How a shader's result meets what has been drawn already.
struct RenderState {
    BlendMode blend = BlendMode::Alpha;
    StencilState stencil;
    bool writeColor = true;  ///< off for a shape that only writes the stencil

    bool operator==(const RenderState&) const = default;

    ENGINE_DESCRIBE(RenderState, (), blend, stencil, writeColor)
};

}  // namespace Engine
