/*
 * Plays a level by repeating three steps: wait until a card is affordable, pause to think, take
 * one turn. A turn surveys afresh which pieces of the solution stand on the board, then merges,
 * lays a missing piece or rerolls. Purchases pan the board first, so that the drop point is clear
 * of the screen's edges. The counts and waiting times gather in one report that Play returns.
 */
#include "route_player.h"

#include <algorithm>

#include "engine/core/time.h"
#include "game/play/money/money_collector_system.h"
#include "game/play/pipes/pipe_input_system.h"
#include "game/play/shop/event_trigger_ui_system.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace TheGame::Scripts;
using Engine::Rect;

constexpr Seconds timeLimit = 10min;
constexpr Seconds thinkingTime = 1s;
constexpr Seconds panTime = 0.5s;
constexpr float samePlace = 0.5F;
constexpr float longestPan = 6;
constexpr std::size_t pipesEarningAsAMerge = 2;
constexpr int piecesAhead = 1;  // of each stream beyond the next, whose cards a merge leaves alone

/// The part of the view, about the camera, that is clear of the shop, the bar at the top and the
/// edges at which a held pipe scrolls the board.
constexpr Rect workArea{-5, -6, 10, 14};

Seconds Now() {
    return Seconds(Engine::Time::Now());
}

Rect Around(Vector2 a, Vector2 b) {
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

// The comparison is strict, so an area exactly as wide or as high as the work area does not fit.
bool FitsInView(const Rect& area) {
    return area.width < workArea.width && area.height < workArea.height;
}

}  // namespace

int RoutePlayer::Place::Level() const {
    return pipe.GetComponent<Pipe::PipeComp>().pipeLevel;
}

RoutePlayer::RoutePlayer(Game& game, Merging merging) : game(game), merging(merging) {
    // The solution is read once, here, so the level has to be open before the player is
    // constructed.
    std::ranges::transform(SolutionOfOpenLevel(), std::back_inserter(streams), PiecesOf);
}

PlayReport RoutePlayer::Play() {
    const Seconds start = Now();
    while (!game.IsWon() && Now() - start < timeLimit) {
        WaitForMoney();
        game.RunUntil([this] { return game.IsWon(); }, thinkingTime);
        // The win can come during either wait, so it is tested again before a turn.
        if (!game.IsWon()) TakeTurn();
    }
    report.won = game.IsWon();
    report.time = Now() - start;
    return report;
}

void RoutePlayer::WaitForMoney() {
    const Seconds start = Now();
    game.RunUntil([this] { return game.IsWon() || game.Money() >= game.Price(); }, timeLimit);
    // Written anew at each wait until something is bought, so after early rerolls it holds the
    // wait just before the first purchase.
    if (report.purchases == 0) report.firstWait = Now() - start;
    report.longestWait = std::max(report.longestWait, Now() - start);
}

RoutePlayer::Places RoutePlayer::Survey() const {
    const std::vector<Entity> pipes = game.Pipes();
    Places places;
    for (const std::vector<Piece>& stream : streams) {
        bool reached = true;
        int missing = 0;
        for (const Piece& piece : stream) {
            // A pipe matches by position alone, within half a unit; its kind is not compared.
            const auto found = std::ranges::find_if(pipes, [&](Entity pipe) {
                return Engine::Distance(Game::PositionOf(pipe), piece.position) < samePlace;
            });
            // Stored before the two running values are updated, so they describe only what lies
            // upstream. For a stream of present, missing, present, the places get (true, 0),
            // (true, 0) and (false, 1).
            places.push_back(
                {piece, found == pipes.end() ? Entity::Null : *found, reached, missing});
            reached = reached && found != pipes.end();
            missing += found == pipes.end() ? 1 : 0;
        }
    }
    return places;
}

void RoutePlayer::TakeTurn() {
    Places wet;
    Places next;
    Places later;
    Places soon;
    for (const Place& place : Survey()) {
        if (place.pipe.IsNull()) {
            (place.reached ? next : later).push_back(place);
            // With one piece ahead, this takes the first two missing pieces of each stream, which
            // have 0 and 1 missing before them.
            if (place.missingUpstream <= piecesAhead) soon.push_back(place);
        } else if (place.reached && place.pipe.HasComponent<MoneyCollector::MoneyCollectorComp>()) {
            wet.push_back(place);
        }
    }
    // The first missing piece of a stream is always reached, so an empty list means that nothing
    // is missing and only the win is left to wait for.
    if (next.empty()) return;

    // A merge raises the income more than a new pipe does, but waters nothing: it is worth its
    // price only while most of the route is still to be paid for, and never with a card of a kind
    // that the next few pieces of a stream need.
    const bool mergePays = later.size() > wet.size() + pipesEarningAsAMerge * report.merges;
    Places spare = wet;
    std::erase_if(spare, [&](const Place& place) {
        return std::ranges::any_of(
            soon, [&](const Place& needed) { return needed.piece.kind == place.piece.kind; });
    });
    if (merging == Merging::WhenItPays && mergePays && (MergeTwins(spare) || MergeCard(spare)))
        return;
    // Pieces that extend the water come first; one further down is laid early only when no card
    // fits those.
    if (Lay(next) || Lay(later)) return;
    game.Reroll();
    ++report.rerolls;
}

bool RoutePlayer::Lay(const Places& missing) {
    // The search stops at the first success, so at most one card is bought, for the earliest place
    // in the list that has one.
    return std::ranges::any_of(missing, [this](const Place& place) {
        const auto slot = SlotOffering(place.piece.kind);
        if (slot) Buy(*slot, place.piece.position);
        return slot.has_value();
    });
}

// Joins two raised pipes of the network, and mends the hole at once with a card.
bool RoutePlayer::MergeTwins(const Places& wet) {
    for (auto kept = wet.begin(); kept != wet.end(); ++kept) {
        const auto slot = SlotOffering(kept->piece.kind);
        // The card must be on offer before anything moves, because it fills the hole that the
        // merge leaves. Pipes of level 1 are left to MergeCard.
        if (!slot || kept->Level() == 1) continue;
        // Starting after the kept pipe looks at each pair once. The pipes are compared too, since
        // streams that share a position list the same pipe twice. Both ends must fit in view
        // together, as one drag joins them.
        const auto twin = std::find_if(kept + 1, wet.end(), [&](const Place& other) {
            return other.pipe != kept->pipe && other.piece.kind == kept->piece.kind &&
                   other.Level() == kept->Level() &&
                   FitsInView(Around(other.piece.position, kept->piece.position));
        });
        if (twin == wet.end()) continue;
        BringIntoView(Around(twin->piece.position, kept->piece.position));
        game.Move(twin->pipe, kept->piece.position);
        // The position comes from the solution, not from the pipe, which has just been dragged
        // away.
        Buy(*slot, twin->piece.position);
        ++report.merges;
        return true;
    }
    return false;
}

bool RoutePlayer::MergeCard(const Places& wet) {
    Places plain = wet;
    std::erase_if(plain, [](const Place& place) { return place.Level() > 1; });
    // These places are occupied, so laying a card there drops it on a pipe of its own kind.
    if (!Lay(plain)) return false;
    ++report.merges;
    return true;
}

std::optional<int> RoutePlayer::SlotOffering(int kind) const {
    const std::vector<Entity> slots = game.Slots();
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const bool locked = slots[slot].GetComponent<UI::PointerDownComp>().disabled;
        if (!locked && game.KindOnCard(slot) == kind) return slot;
    }
    return std::nullopt;
}

void RoutePlayer::Buy(int slot, Vector2 boardPoint) {
    BringIntoView(Around(boardPoint, boardPoint));
    game.Buy(slot, boardPoint);
    ++report.purchases;
}

void RoutePlayer::BringIntoView(const Rect& area) {
    const auto isInView = [&] {
        const Vector2 camera = game.CameraPosition();
        return workArea.Contains(area.Min() - camera) && workArea.Contains(area.Max() - camera);
    };
    while (!isInView() && !game.IsWon()) {
        const Vector2 before = game.CameraPosition();
        const Vector2 middle = before + workArea.Center();
        // A target 15 units from the middle takes two full pans of 6, which leave it 3 units away
        // and inside the work area if it lies sideways.
        const Vector2 pan = Engine::MoveTowards(middle, area.Center(), longestPan) - middle;
        // The grip starts half a pan beyond the middle, so the stroke is centred on it. The drag
        // runs opposite to the way the camera should go.
        const Vector2 grip = BareGroundNear(middle + pan / 2.0F);
        game.Drag(game.OnScreen(grip), game.OnScreen(grip - pan), panTime);
        // Without this exit the loop would go on forever where the camera can move no further.
        if (Engine::Distance(game.CameraPosition(), before) < samePlace) return;  // at the border
    }
}

// Returns the point itself if no pipe lies there, and otherwise walks diagonally off the pipe, so
// that the drag pans the board instead of taking hold of a pipe.
Vector2 RoutePlayer::BareGroundNear(Vector2 boardPoint) const {
    QuarnGame::Temp buffers(1, 1);
    const Vector2 step(0.3F, 0.2F);
    while (Pipe::PipeBodyAt(boardPoint, buffers)) boardPoint += step;
    return boardPoint;
}

}  // namespace Testing
