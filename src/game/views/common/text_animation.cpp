/*
 * Runs text reveals as coroutines, with at most one alive in a view. Each Play method gets a task
 * from Begin, which first cancels the reveal that is running, and then starts Type or CountUp.
 * Both of these write the final text themselves and call Finish, which completes the task that the
 * caller holds.
 */
#include "game/views/common/text_animation.h"

#include "engine/core/format.h"
#include "engine/core/utf8.h"
#include "engine/core/wait.h"
#include "korvane/core/debug.h"

namespace game {

Task<> TextAnimation::PlayTextAnimationBySpeed(Ref<Text> text, std::string targetText, float speedPerChar, std::string,
                                               std::string endText) {
    // Begin has to come first: an empty text takes Type to Finish without a single pause, and
    // Finish needs `_ended` to be filled.
    Task<> ended = Begin();
    Type(_reveal, text, std::move(targetText), speedPerChar, std::move(endText));
    return ended;
}

Task<> TextAnimation::PlayTextAnimationByDuration(Ref<Text> text, std::string targetText, float duration,
                                                  std::string startText, std::string endText) {
    // Counts letters, not bytes: 2 seconds for 8 letters gives 0.25 each. The minimum of 1 avoids
    // a division by zero for an empty text.
    const auto letters = static_cast<float>(std::max<std::size_t>(CountCodePoints(targetText), 1));
    return PlayTextAnimationBySpeed(text, targetText, duration / letters, std::move(startText), std::move(endText));
}

Task<> TextAnimation::PlayDigitsTextAnimationBySpeed(Ref<Text> text, float targetValue, float speedPerChar,
                                                     float startValue) {
    const float distance = targetValue - startValue;
    // From 0 to 10 with 3 the step is ceil(3.33) = 4, so 4, 8 and 12 are shown before CountUp sets
    // 10. With no pause, one step covers the whole distance.
    const float increment = speedPerChar > 0 ? std::ceil(distance / speedPerChar) : distance;
    Task<> ended = Begin();
    CountUp(_reveal, text, {startValue, targetValue, increment, speedPerChar});
    return ended;
}

Task<> TextAnimation::PlayDigitsTextAnimationByDuration(Ref<Text> text, float targetValue, float duration,
                                                        float startValue) {
    const float distance = targetValue - startValue;
    Task<> ended = Begin();
    // 50 steps in 2 seconds pause 0.04 each. A target at or below the start is shown at once, as
    // CountUp's loop never runs.
    CountUp(_reveal, text, {startValue, targetValue, 1, distance > 0 ? duration / distance : 0});
    return ended;
}

Task<> TextAnimation::Begin() {
    while (_ended) {  // Whoever waited for one reveal may start the next.
        KRDebug::Log("FORCE ANIMATION CANCEL");
        _reveal.End();
        Finish();
    }
    return _ended.emplace().GetTask();
}

// Empties `_ended` before completing it, so that a waiter who starts another reveal from here
// finds none running.
void TextAnimation::Finish() { std::exchange(_ended, std::nullopt)->Complete(); }

Task<> TextAnimation::Type(Scope&, Ref<Text> text, std::string targetText, float pause, std::string endText) {
    for (std::size_t shown = 1; shown <= CountCodePoints(targetText); ++shown) {
        // Cuts between code points, so a letter of several bytes is never split.
        text->SetText(std::string(FirstCodePoints(targetText, shown)));
        co_await Delay(pause);
    }
    text->SetText(targetText + endText);
    Finish();
}

Task<> TextAnimation::CountUp(Scope&, Ref<Text> text, Counting counting) {
    for (float value = counting.from; value < counting.to;) {
        value += counting.increment;
        text->SetText(ToText(value));
        co_await Delay(counting.pause);
    }
    text->SetText(ToText(counting.to));
    Finish();
}

void StatElement::SetStatData(float currentValue, float targetValue) {
    // Nearly equal values count as the same, so that rounding noise does not bring up the arrow.
    const bool changes = !Approximately(currentValue, targetValue);
    _currentText->SetText(Format(currentValue));
    _arrowObject->SetActive(changes);
    _targetText->GetObject().SetActive(changes);
    if (changes) _targetText->SetText(Format(targetValue));
}

std::string StatElement::Format(float value) const {
    const float whole = std::floor(value);
    return (Approximately(value, whole) ? ToText(whole) : ToText(value, "F" + ToText(_decimalPlaces))) + _symbol;
}

}  // namespace game
