/*
 * Copies the state a run depends on out of a live game into a ReplayRunStart, and writes such a
 * record back into another game: random generator, fish, obstacle course, ad loadings, gathered
 * physics time and score. The two functions mirror each other field by field, so a value added to
 * one needs its line in the other. Objects and services the scene lacks are passed over on both
 * sides, which leaves the record's defaults or the game's own values in place.
 */
#include "app/replay/run_start.hpp"

#include <string>

#include "engine/core/random.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody2d.hpp"
#include "engine/services/simulated_ad_network.hpp"
#include "game/gameplay/character_controller.hpp"
#include "game/gameplay/obstacle.hpp"
#include "game/gameplay/obstacle_generator.hpp"
#include "game/gameplay/score_manager.hpp"

namespace reefrun {

ReplayRunStart takeRunStart(engine::Runtime& runtime, const engine::SimulatedAdNetwork& ads) {
    ReplayRunStart start;
    start.random = runtime.random().state();
    if (const auto* fish = runtime.findObjectOfType<CharacterController>()) {
        start.fish = fish->transform().position().xy();
        start.fishRotation = fish->transform().localRotation();
        if (const auto* body = fish->getComponent<engine::Rigidbody2D>()) start.fishVelocity = body->velocity();
    }
    if (const auto* generator = runtime.findObjectOfType<ObstacleGenerator>()) {
        for (const auto& obstacle : generator->obstacles()) {
            if (obstacle) start.course.push_back(obstacle->transform().position().xy());
        }
    }
    start.ads = ads.loadings();
    if (const auto* physics = runtime.service<engine::PhysicsWorld>()) start.physicsTime = physics->stepTimeGathered();
    if (const auto* score = runtime.findObjectOfType<ScoreManager>()) start.score = score->Score();
    return start;
}

void giveRunStart(engine::Runtime& runtime, engine::SimulatedAdNetwork& ads, const ReplayRunStart& start) {
    runtime.random().setState(start.random);
    if (auto* fish = runtime.findObjectOfType<CharacterController>()) {
        // The record keeps only x and y of a position, so z is put back as 0, here and for the
        // obstacles.
        fish->transform().setPosition({start.fish.x, start.fish.y, 0});
        fish->transform().setLocalRotation(start.fishRotation);
        if (auto* body = fish->getComponent<engine::Rigidbody2D>()) body->setVelocity(start.fishVelocity);
    }
    if (auto* generator = runtime.findObjectOfType<ObstacleGenerator>()) {
        const auto& obstacles = generator->obstacles();
        // Obstacles are paired with the course by index, so differing counts, say 5 against 4, are
        // refused before any obstacle moves.
        if (obstacles.size() != start.course.size()) {
            throw ReplayError("the run starts on a course of " + std::to_string(start.course.size()) +
                              " obstacles; this scene makes " + std::to_string(obstacles.size()));
        }
        for (std::size_t i = 0; i < obstacles.size(); ++i) {
            if (obstacles[i]) obstacles[i]->transform().setPosition({start.course[i].x, start.course[i].y, 0});
        }
    }
    ads.setLoadings(start.ads);
    if (auto* physics = runtime.service<engine::PhysicsWorld>()) physics->setStepTimeGathered(start.physicsTime);
    // A start score of 0 makes no call at all: the manager then keeps the score it has.
    if (auto* score = runtime.findObjectOfType<ScoreManager>(); score && start.score > 0) score->setScore(start.score);
}

}  // namespace reefrun
