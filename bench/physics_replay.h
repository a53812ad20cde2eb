#pragma once

#include <map>
#include <vector>

#include "bare_world.h"
#include "driver/game.h"

namespace Bench {

/// What a level asks of its 2D physics, recorded from the running game and done again straight on
/// Box2D: the same walls, the same drops moved, freed and pooled, the same boxes queried and the
/// same steps.
class PhysicsReplay {
public:
    /// Plays the game for that many frames. The replay begins where the game stood before them.
    PhysicsReplay(Testing::Game& game, int frameCount);

    void Play(int frameCount);

private:
    enum class Motion { Pooled, Carried, Free };

    struct Drop {
        b2Body* body = nullptr;
        Motion motion = Motion::Pooled;
        Engine::Vector2 position;
        Engine::Vector2 velocity;
    };

    struct Frame {
        int steps = 0;
        std::vector<Drop> changed;  ///< from one motion to another
        std::vector<std::pair<b2Body*, b2Vec2>> moved;
    };

    struct Box {
        b2Vec2 centre, size;
    };

    void CopyWalls();
    void CopyBoxes(const Testing::Game& game);
    Frame Record(const Testing::Game& game);
    b2Body* AddDrop(float radius);
    void PlayNextFrame();
    void Change(const Drop& drop) const;

    BareWorld world;
    b2Filter freeDrops;
    b2Filter carriedDrops;
    std::vector<Box> checkBoxes;
    std::vector<Box> collectorBoxes;
    std::map<std::size_t, Drop> drops;  ///< as last recorded, by their scene object
    std::vector<Frame> frames;
    std::size_t next = 0;
};

}  // namespace Bench
