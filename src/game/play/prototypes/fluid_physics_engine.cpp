/*
 * Simulates a fluid by smoothed-particle hydrodynamics. A step sorts the particles into grid
 * cells, lists each one's neighbours, and derives density and pressure, then forces, then motion.
 * Each stage finishes for all particles before the next, since a force needs the density and
 * pressure of both sides. Positions change only in Integrate, so the neighbour lists hold for the
 * whole step. List i belongs to particle i.
 */
#include "game/play/prototypes/fluid_physics_engine.h"

namespace TheGame::Scripts::Prototypes {
namespace {

using Solver = FluidPhysicsEngine;

// Twice the reach, so a particle near enough to be felt is in the same cell or one next to it.
constexpr float cellSize = 2 * Solver::RADIUS;
constexpr float leastDensity = 1e-6F;  // densities are divided by

void KeepBetweenWalls(float& coordinate, float& speed, float farWall) {
    if (coordinate < Solver::EPS) {
        // The particle is put back on the limit and its speed reversed and cut to a tenth: -5
        // becomes 0.5. With a far wall at 17, coordinates stay within 1 to 16.
        coordinate = Solver::EPS;
        speed *= Solver::BOUND_DAMPING;
    } else if (coordinate + Solver::EPS > farWall) {
        coordinate = farWall - Solver::EPS;
        speed *= Solver::BOUND_DAMPING;
    }
}

}  // namespace

void FluidPhysicsEngine::InitNeighbourHashing() {
    SpatialHashing::SetCellSize(cellSize);
    SpatialHashing::SetDimensions(dimensions);
    // A negative size counts as 0, as it would turn into a huge number when made unsigned. The
    // default of 10 gives 1000 buckets.
    const std::size_t side = std::max(dimensions, 0);
    _hashGrid = Buckets(side * side * side);
    // Particles may exist already when the grid is rebuilt, and each needs its list.
    _neighbourList.assign(fluidParticles.size(), {});
}

void FluidPhysicsEngine::CreateParticle(const Vector3& pos) {
    fluidParticles.emplace_back().pos = pos;
    // Keeps the lists as long as the particles. Without it the checked access in FindNeighbours
    // would throw.
    _neighbourList.emplace_back();
}

void FluidPhysicsEngine::Update() {
    FillHashGrid();
    for (int i = 0; i < std::ssize(fluidParticles); ++i) FindNeighbours(i);
    ComputeDensityPressure();
    ComputeForces();
    Integrate();
}

void FluidPhysicsEngine::FillHashGrid() {
    _hashGrid.Clear();
    for (int i = 0; i < std::ssize(fluidParticles); ++i) {
        const Cell3D cell = SpatialHashing::GetCell(fluidParticles[i].pos);
        if (!SpatialHashing::Contains(cell)) continue;
        const int key = SpatialHashing::Hash(cell);
        // Particles beyond the limit are left out of the bucket: others do not feel them, though
        // they still find neighbours themselves.
        if (std::ssize(_hashGrid[key]) < maximumParticlesPerCell) _hashGrid.Add(key, i);
    }
}

void FluidPhysicsEngine::FindNeighbours(int index) {
    std::vector<int>& neighbours = _neighbourList.at(index);
    // Cleared before the early return, so that a particle that has left the grid does not keep its
    // old neighbours.
    neighbours.clear();
    const Vector3 pos = fluidParticles[index].pos;
    const Cell3D cell = SpatialHashing::GetCell(pos);
    if (!SpatialHashing::Contains(cell)) return;
    for (const int key : GetNearbyKeys(cell)) {
        for (const int other : _hashGrid[key]) {
            // The kernels have no cut-off of their own and rely on this test. Past the radius
            // their nearness would turn negative.
            if (other != index && Engine::SqrMagnitude(fluidParticles[other].pos - pos) < RADIUS2)
                neighbours.push_back(other);
        }
    }
}

void FluidPhysicsEngine::ComputeDensityPressure() {
    for (std::size_t i = 0; i < fluidParticles.size(); ++i) {
        FluidParticle& particle = fluidParticles[i];
        float weight = 0;
        for (const int other : _neighbourList.at(i))
            weight += StdKernel(Engine::SqrMagnitude(fluidParticles[other].pos - particle.pos));
        // The particle itself is not counted, so a lone one has weight 0 and only the small addend
        // keeps later divisions finite. One neighbour at squared distance 0.5 gives 4 * 1.5667 *
        // 0.125, about 0.78.
        particle.density = MASS * weight + leastDensity;
        particle.pressure = GAS_CONST * (particle.density - REST_DENS);
    }
}

void FluidPhysicsEngine::ComputeForces() {
    for (std::size_t i = 0; i < fluidParticles.size(); ++i) {
        Vector3 force(0);
        for (const int other : _neighbourList.at(i))
            force += ForceOn(fluidParticles[i], fluidParticles[other]);
        fluidParticles[i].force = force + gravity;
    }
}

Vector3 FluidPhysicsEngine::ForceOn(const FluidParticle& particle,
                                    const FluidParticle& from) const {
    const Vector3 offset = particle.pos - from.pos;
    const float distance = Engine::Magnitude(offset);
    const auto push = [](const FluidParticle& p) { return p.pressure / (p.density * p.density); };
    // Swapping the two particles changes only the direction, so the pair push each other equally.
    // The kernel's slope is negative, and with the minus sign positive pressures drive them apart.
    const Vector3 pressure = -MASS2 * (push(particle) + push(from)) *
                             SpikyKernelGradient(distance, Engine::Normalized(offset));
    const Vector3 viscosity = VISCOSITY_CONST * MASS2 * (from.velocity - particle.velocity) /
                              from.density * SpikyKernelSecondDerivative(distance);
    return pressure + viscosity;
}

void FluidPhysicsEngine::Integrate() {
    for (FluidParticle& particle : fluidParticles) {
        // Speed is updated first and the new speed moves the particle. Default gravity alone adds
        // -19620 * 0.0008 / 4 = -3.924 to it per step.
        particle.velocity += particle.force * DT / MASS;
        particle.pos += particle.velocity * DT;
        KeepBetweenWalls(particle.pos.x, particle.velocity.x, WIDTH);
        KeepBetweenWalls(particle.pos.y, particle.velocity.y, HEIGHT);
    }
}

float FluidPhysicsEngine::StdKernel(float distanceSquared) {
    constexpr float scale = 1.5666814F / RADIUS3;  // 315 / 64 pi
    const float nearness = 1 - distanceSquared / RADIUS2;
    return scale * nearness * nearness * nearness;
}

float FluidPhysicsEngine::SpikyKernelFirstDerivative(float distance) {
    constexpr float scale = -14.323944F / RADIUS4;  // -45 / pi
    const float nearness = 1 - distance / RADIUS;
    return scale * nearness * nearness;
}

float FluidPhysicsEngine::SpikyKernelSecondDerivative(float distance) {
    constexpr float scale = 28.647888F / RADIUS5;  // 90 / pi
    // Falls in a straight line to 0 at the radius; at half the radius it is about 14.32.
    return scale * (1 - distance / RADIUS);
}

Vector3 FluidPhysicsEngine::SpikyKernelGradient(float distance,
                                                const Vector3& directionFromCenter) {
    return directionFromCenter * SpikyKernelFirstDerivative(distance);
}

std::array<int, 8> FluidPhysicsEngine::GetNearbyKeys(const Cell3D& cell, const Vector3& position) {
    const Vector3 centre = (Vector3(cell) + 0.5F) * SpatialHashing::CellSize();
    // Turns each comparison into +1 or -1, the side of the centre that the position is on. In cell
    // (3, 3, 3) of size 2 the centre is (7, 7, 7), so (7.5, 6.2, 7) gives (1, -1, 1).
    const Cell3D toCorner = 2 * Cell3D(glm::greaterThanEqual(position, centre)) - 1;
    std::array<int, 8> keys{};
    for (int k = 0; k < std::ssize(keys); ++k) {
        // The three bits of k choose the axes to step along. k = 0 is the cell itself; k = 5 steps
        // in x and z, to (4, 3, 4) in the example above.
        const Cell3D moved((k >> 2) & 1, (k >> 1) & 1, k & 1);
        keys[k] = SpatialHashing::Hash(cell + moved * toCorner);
    }
    return keys;
}

}  // namespace TheGame::Scripts::Prototypes
