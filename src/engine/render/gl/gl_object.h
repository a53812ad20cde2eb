#pragma once

#include <memory>

namespace Engine {

/// Owns one object of the GL context. It is made on first use, and goes with its owner or with the
/// run, whichever ends first, so an asset may safely outlive the context.
class GlObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Texture, VertexArray };

    explicit GlObject(Kind kind) : kind(kind) {}
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;
    ~GlObject();

    bool Exists() const { return !ledger.expired(); }
    unsigned Name();

    /// How many exist in this run.
    static int Count();

private:
    class Ledger;

    Kind kind;
    unsigned name = 0;
    std::weak_ptr<Ledger> ledger;
};

}  // namespace Engine
