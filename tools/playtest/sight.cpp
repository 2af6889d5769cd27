/*
 * Reads the live interface off the engine's canvases and turns it into a list of buttons or a
 * written report. Both go through Walk, which leaves out branches the canvas does not reach into,
 * and ButtonOn, which decides what counts as a button. Nothing is cached between calls: a
 * SeenButton keeps the texts of the moment it was made, while FreePoint looks at its rectangle
 * anew each time.
 */
#include "playtest/sight.h"

#include "engine/core/text.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "korvane/core/context_root.h"
#include "korvane/ui/button_view.h"
#include "korvane/ui/screen_view_base.h"
#include "korvane/ui/shown_screens.h"

namespace playtest {
namespace {

/// Depth first, through what the canvas draws.
void Walk(const Canvas& canvas, SceneObject& object, FunctionRef<void(SceneObject&)> visit) {
    if (!canvas.ReachesInto(object)) return;
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) Walk(canvas, object.Child(i), visit);
}

/// Empty when the object shows none.
std::string TextOn(const SceneObject& object) {
    const Ref<Text> text = object.GetComponent<Text>();
    if (!text || !text->IsRunning() || text->Alpha() <= 0 || !IsVisible(text->GetRect())) return "";
    // Line breaks become spaces, so a text stays on one line of the report and a two-line label
    // "PLAY\nNOW" can be called "play now".
    return ReplaceAll(Trim(text->PlainText()), "\n", " ");
}

std::optional<SeenButton> ButtonOn(SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect || !object.GetComponent<IClickHandler>() || !IsVisible(*rect)) return {};
    // The object must itself be the one that FindHandler picks for a click on it, or the click
    // would be credited to the wrong button.
    if (FindHandler<IClickHandler>(object).Get() != &object) return {};

    const Ref<ButtonView> view = object.GetComponent<ButtonView>();
    SeenButton button{rect, std::string(view && view->Id().IsSet() ? view->Id().Name() : ""), {}};
    object.VisitTree(Inactive::Skip, [&](SceneObject& part) {
        // A button inside this one keeps its own texts: only parts whose clicks end up at this
        // object lend it theirs.
        const bool isOwn = FindHandler<IClickHandler>(part).Get() == &object;
        if (std::string text = TextOn(part); isOwn && !text.empty()) button.texts.push_back(std::move(text));
    });
    return button;
}

std::string Describe(const SeenButton& button) {
    std::string line = "  button " + button.Path();
    for (const std::string& text : button.texts) line += fmt::format(" \"{}\"", text);
    const Ref<Control> control = button.rect->GetObject().GetComponent<Control>();
    if (control && !control->Answers()) line += " (disabled)";
    // A button that is both disabled and covered gets both marks, in that order, after its quoted
    // texts.
    return line + (button.FreePoint() ? "\n" : " (covered)\n");
}

std::string Describe(const Canvas& canvas) {
    std::string lines;
    Walk(canvas, canvas.GetObject(), [&](SceneObject& object) {
        if (const auto button = ButtonOn(object)) lines += Describe(*button);
        const std::string text = TextOn(object);
        // Texts under a click handler are left out here, because the button's own line carries
        // them.
        if (!text.empty() && !FindHandler<IClickHandler>(object)) lines += fmt::format("  text \"{}\"\n", text);
    });
    const Ref<KRScreenView> view = canvas.GetObject().GetComponent<KRScreenView>();
    // A shown screen is reported even with nothing on it, while one that is not shown needs at
    // least one line. A canvas without a screen view and without lines gives an empty string.
    if (view && (IsShown(view->Screen()) || !lines.empty())) return fmt::format("screen {}\n{}", view->Screen(), lines);
    return lines.empty() ? "" : fmt::format("canvas {}\n{}", canvas.GetObject().Path(), lines);
}

bool EndsInSteps(std::string_view path, std::string_view steps) {
    // The added slash makes whole steps match: "Screens/Lobby/Map" ends in "Map" and in
    // "Lobby/Map", but not in "ap".
    return path == steps || path.ends_with(fmt::format("/{}", steps));
}

}  // namespace

bool SeenButton::IsCalled(std::string_view name) const {
    // The object's path is tried even when there is an identifier. Paths must match in case; a
    // text must match as a whole.
    return EndsInSteps(id, name) || EndsInSteps(rect->GetObject().Path(), name) ||
           std::ranges::any_of(texts, [&](const std::string& text) { return EqualsIgnoringCase(text, name); });
}

std::optional<Vec2> SeenButton::FreePoint() const { return FindReachablePoint(*rect); }

std::vector<SeenButton> VisibleButtons() {
    std::vector<SeenButton> buttons;
    for (const Canvas* canvas : Ui::Get().CanvasesBackToFront()) {
        if (CanvasGroup::EffectOn(canvas->GetObject()).alpha <= 0) continue;
        Walk(*canvas, canvas->GetObject(), [&](SceneObject& object) {
            if (auto button = ButtonOn(object)) buttons.push_back(std::move(*button));
        });
    }
    return buttons;
}

bool IsShown(const KRScreen& screen) {
    // The container is checked first, since the service can only be required from one that exists;
    // without it no screen counts as shown.
    return KRContextRoot::HasContainer() &&
           KRContextRoot::Container().Require<IKRUIService>().GetScreenState(screen) == KRScreenState::Shown;
}

std::vector<KRScreen> ShownScreens() {
    if (!KRContextRoot::HasContainer()) return {};
    return korvane::ShownScreens(KRContextRoot::Container().Require<IKRUIService>());
}

std::string DescribeInterface() {
    std::string lines;
    for (const Canvas* canvas : Ui::Get().CanvasesBackToFront()) lines += Describe(*canvas);
    return lines;
}

}  // namespace playtest
