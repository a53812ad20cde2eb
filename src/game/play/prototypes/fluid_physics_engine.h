#pragma once

#include "engine/reflect/describe.h"
#include "game/common/vocabulary.h"
#include "game/play/prototypes/spatial_hashing.h"

namespace TheGame::Scripts::Prototypes {

struct FluidParticle {
    Vector3 pos;
    Vector3 velocity;
    Vector3 force;
    float density = 0;
    float pressure = 0;
};

/// Two particles that touch.
struct Contact {
    int idx1 = 0;
    int idx2 = 0;
    Vector3 pos1;
    Vector3 pos2;
};

/// A smoothed-particle fluid in a tank in the x-y plane, with a corner at the origin. A particle
/// outside the hash grid has no neighbours, and so falls freely.
class FluidPhysicsEngine {
public:
    static constexpr float RADIUS = 1;  ///< how far a particle is felt
    static constexpr float RADIUS2 = RADIUS * RADIUS;
    static constexpr float RADIUS3 = RADIUS2 * RADIUS;
    static constexpr float RADIUS4 = RADIUS3 * RADIUS;
    static constexpr float RADIUS5 = RADIUS4 * RADIUS;
    static constexpr float MASS = 4;
    static constexpr float MASS2 = MASS * MASS;
    static constexpr float DT = 0.0008F;
    static constexpr float HEIGHT = 30;
    static constexpr float WIDTH = 17;
    static constexpr float EPS = 1;  ///< kept between a particle and the walls
    static constexpr float BOUND_DAMPING = -0.1F;

    FluidPhysicsEngine() { InitNeighbourHashing(); }

    /// Builds the hash grid; needed again after `dimensions` has changed.
    void InitNeighbourHashing();
    void CreateParticle(const Vector3& pos);

    /// One step of `DT`: finds the neighbours, and then runs the three stages below.
    void Update();
    void ComputeDensityPressure();
    void ComputeForces();
    void Integrate();

    static float StdKernel(float distanceSquared);
    static float SpikyKernelFirstDerivative(float distance);
    static float SpikyKernelSecondDerivative(float distance);
    static Vector3 SpikyKernelGradient(float distance, const Vector3& directionFromCenter);

    static NineKeys GetNearbyKeys(const Cell3D& cell) {
        return SpatialHashing::GetNearbyKeys(cell);
    }
    /// The keys of the eight cells that meet at the cell's corner nearest to the position.
    static std::array<int, 8> GetNearbyKeys(const Cell3D& cell, const Vector3& position);

    std::vector<FluidParticle> fluidParticles;  ///< added by `CreateParticle` only
    int dimensions = 10;
    int maximumParticlesPerCell = 500;
    Vector3 gravity{0, -19620, 0};
    float REST_DENS = 0;
    float GAS_CONST = 0;
    float VISCOSITY_CONST = 0;

private:
    void FillHashGrid();
    void FindNeighbours(int index);
    Vector3 ForceOn(const FluidParticle& particle, const FluidParticle& from) const;

    std::vector<std::vector<int>> _neighbourList;
    Buckets _hashGrid;

    ENGINE_DESCRIBE(FluidPhysicsEngine, (), dimensions, maximumParticlesPerCell, gravity, REST_DENS,
                    GAS_CONST, VISCOSITY_CONST)
};

}  // namespace TheGame::Scripts::Prototypes
