/*
 * Gives animation tests a small figure to animate, whose root writes down the animation events
 * that reach it. The constructor makes Listener known to the type registry so that JSON can name
 * it, Figure builds the tree and keeps its root, and Joint and Heard read from that root, so
 * Figure has to be called first.
 */
#pragma once

#include "engine/animation/animation_event.h"
#include "engine/assets/type_registry.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace test {

/// Writes down the events that it hears. "Hide" deactivates its object.
class Listener final : public engine::Component, public engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view method, const std::string& text) override {
        // Nothing parts method from text, and a space ends each event: "Step" with "1", then
        // "Hide" with no text, reads "Step1 Hide ".
        heard += fmt::format("{}{} ", method, text);
        if (method == "Hide") GetObject().SetActive(false);
    }

    std::string heard;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { engine::TypeRegistry::Get().Add<Listener>(); }

    /// A figure with a listener and one more component.
    template <class T>
    T& Figure(std::string_view fields) {
        Provide("figure", fmt::format(R"({{"components": {{"Listener": {{}}, "{}": {}}}, "children": {{
            "Leg": {{"position": [0, 2, 0], "scale": 2, "components": {{"CanvasGroup": {{}}, "SpriteRenderer": {{}}}}}},
            "Spine": {{"children": {{"Arm": {{"rotation": [0, 90, 0]}}}}}}}}}})",
                                      engine::TypeName<T>(), fields));
        _figure = Build(R"({"extends": "figure"})");
        return _figure->Require<T>();
    }

    engine::SceneObject& Joint(std::string_view name) const { return *_figure->FindDescendant(name); }
    // Reading empties the record, so each call gives only what was heard since the one before.
    std::string Heard() const { return std::exchange(_figure->Require<Listener>().heard, {}); }

    engine::Ref<engine::SceneObject> _figure;
};

}  // namespace test
