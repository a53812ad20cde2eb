/*
 * Ties GL objects to the run that made them. The run holds the one lasting reference to its
 * ledger, and each `GlObject` only a weak one, so whichever ends first does the deleting and the
 * other finds nothing left to do.
 */
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

#include <set>
#include <utility>

#include "engine/core/run_local.h"

namespace Engine {

/// The run's GL objects. It ends while the context is still current, and takes what is left along.
class GlObject::Ledger {
public:
    Ledger() = default;
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;
    // `Delete` also erases the entry, so each round starts again from the first one left.
    ~Ledger() {
        while (!live.empty()) Delete(live.begin()->first, live.begin()->second);
    }

    static const std::shared_ptr<Ledger>& Current() {
        auto& current = RunLocal<std::shared_ptr<Ledger>>();
        if (!current) current = std::make_shared<Ledger>();
        return current;
    }

    GLuint Make(Kind kind) {
        GLuint name = 0;
        switch (kind) {
            case Kind::Buffer: glGenBuffers(1, &name); break;
            case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
            case Kind::Program: name = glCreateProgram(); break;
            case Kind::Texture: glGenTextures(1, &name); break;
            case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        }
        live.emplace(kind, name);
        return name;
    }

    void Delete(Kind kind, GLuint name) {
        switch (kind) {
            case Kind::Buffer: glDeleteBuffers(1, &name); break;
            case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
            case Kind::Program: glDeleteProgram(name); break;
            case Kind::Texture: glDeleteTextures(1, &name); break;
            case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        }
        live.erase({kind, name});
    }

    int Count() const { return static_cast<int>(live.size()); }

private:
    // The kind is part of the entry because GL numbers each kind by itself: buffer 1 and texture 1
    // can both exist.
    std::set<std::pair<Kind, GLuint>> live;
};

GlObject::~GlObject() {
    // Null if the object was never made or its run has ended.
    if (const auto owner = ledger.lock()) owner->Delete(kind, name);
}

unsigned GlObject::Name() {
    // After its run has ended the object is made anew and starts empty, so its owner has to fill
    // it again.
    if (!Exists()) {
        ledger = Ledger::Current();
        name = Ledger::Current()->Make(kind);
    }
    return name;
}

int GlObject::Count() {
    return Ledger::Current()->Count();
}

}  // namespace Engine
