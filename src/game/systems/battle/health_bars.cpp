/*
 * Shows, fills and hides the health bars of characters. One system greets newcomers that have no
 * Init yet, and the other takes over once Init is there. The second works in a fixed order:
 * mission start, text requests, the state of each character, and last the hits, which may bring a
 * hidden bar back. Neither system keeps state of its own; whether a bar is up is read from its
 * root object.
 */
#include <algorithm>

#include "engine/core/format.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/ids/events.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/healing.h"
#include "game/model/levels/level.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/spawning/spawn_points.h"
#include "game/systems/battle/feedback_systems.h"
#include "game/systems/game_system.h"

namespace game {
namespace {

// Returns at once for a bar that is already up. Without that, every hit in a burst would shrink
// the bar to a quarter of its size and grow it again.
void PopIn(Entity character) {
    constexpr float kStartScale = 0.25f;
    constexpr float kSeconds = 0.15f;
    SceneObject& root = *character.Get<HealthBar>().root;
    if (root.IsActive()) return;
    Tween::Scale(root, kOne, kSeconds).From(Vec3(kStartScale)).Ease(Ease::OutCubic);
    root.SetActive(true);
}

void SetFill(Entity character, float fill) {
    if (const auto& bar = character.Get<HealthBar>().healthBar) bar->SetFloat(Material::kFillAmount, fill);
}

/// The living never read 0.
void RefreshText(Entity character) {
    constexpr int kMostShown = 9999;
    const auto& health = character.Get<Health>();
    // Health of 0.3 rounds to 0 and is raised to 1, and 12000 is cut to 9999. The maximum beside
    // it is printed uncut.
    const int shown = health.value <= 0 ? 0 : std::clamp(RoundToInt(health.value), 1, kMostShown);
    if (const auto& text = character.Get<HealthBar>().healthText)
        text->SetText(Format("{0} / {1}", shown, health.maxValue));
}

void Refresh(Entity character) {
    const auto& health = character.Get<Health>();
    // 30 of 120 health fills 0.25 of the bar.
    SetFill(character, health.value * (1 / health.maxValue));
    RefreshText(character);
}

// The fill is 1 whatever the health is, while the text still gives the current value.
void ShowAsFull(Entity character) {
    SetFill(character, 1);
    RefreshText(character);
}

}  // namespace

class InitHealthBarSystem final : public GameSystem {
    // Matches on every tick until Init or InitDelayTimer appears, so the loop body has to bear
    // being repeated. PopIn does, as it skips a bar that is up.
    Filter<With<Health, HealthBar, Spawned>, Without<Init, InitDelayTimer>> _arrivals{*this};

    void Tick() override {
        for (Entity character : _arrivals) {
            const auto& health = character.Get<Health>();
            PopIn(character);
            SetFill(character, 1);
            if (const auto& text = character.Get<HealthBar>().healthText)
                text->SetText(Format("{0}/{1}", health.value, health.maxValue));
        }
    }
};
KR_SYSTEM(InitHealthBarSystem);

/// A bar that left the view returns only when its character is hurt.
class HealthBarSystem final : public GameSystem {
    Filter<With<HealthBar, Health, Init>> _characters{*this};
    Filter<With<UpdateHealthBarRequest>> _requests{*this};
    Filter<With<DamageRequest>> _hits{*this};

    void Tick() override {
        if (HasEventCallback(KREvents::Game__StartMission)) {
            for (Entity character : _characters) ShowAsFull(character);
        }
        for (Entity request : _requests) {
            const auto character = TargetOf<UpdateHealthBarRequest>(request);
            // Such a request changes the number and leaves the fill alone.
            if (character && character->Has<Health>() && character->Has<HealthBar>()) RefreshText(*character);
        }
        for (Entity character : _characters) Update(character);
        for (Entity hit : _hits) {
            if (const auto victim = TargetOf<DamageRequest>(hit)) ShowDamage(*victim);
        }
    }

    static void Update(Entity character) {
        SceneObject& root = *character.Get<HealthBar>().root;
        if (character.Has<IsVisible>() && character.Has<SpawnedEvent>()) {
            ShowAsFull(character);
            root.SetActive(true);
        } else if (!character.Has<IsVisible>() || character.Has<Die>()) {
            root.SetActive(false);
        } else if (character.Has<HealSelfRequest>()) {
            // A heal redraws the bar without raising it, so a hidden one stays hidden.
            Refresh(character);
        }
    }

    static void ShowDamage(Entity victim) {
        if (!victim.Has<HealthBar>() || !victim.Has<Health>() || !victim.Has<Init>() || !victim.Has<IsVisible>())
            return;
        // A character that spawned in this tick keeps the full bar that Update has just given it.
        if (victim.Has<SpawnedEvent>() || victim.Has<Die>() || victim.Has<Lock>()) return;
        PopIn(victim);
        Refresh(victim);
    }
};
KR_SYSTEM(HealthBarSystem);

}  // namespace game
