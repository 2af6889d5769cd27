#pragma once

#include <optional>
#include <string>

#include "engine/ui/text.h"
#include "game/ids/namespace.h"
#include "korvane/core/view.h"

namespace game {

/// Reveals a text letter by letter, or counts a number up. A task ends when its reveal has, or when another reveal
/// takes its place. Times are scaled seconds; `startText` is never seen, as the first letter shows at once.
class ITextAnimation {
public:
    virtual ~ITextAnimation() = default;

    virtual Task<> PlayTextAnimationBySpeed(Ref<Text> text, std::string targetText, float speedPerChar,
                                            std::string startText = {}, std::string endText = {}) = 0;
    virtual Task<> PlayTextAnimationByDuration(Ref<Text> text, std::string targetText, float duration,
                                               std::string startText = {}, std::string endText = {}) = 0;
    /// Its last step may go past the target.
    virtual Task<> PlayDigitsTextAnimationBySpeed(Ref<Text> text, float targetValue, float speedPerChar,
                                                  float startValue = 0) = 0;
    /// In steps of 1, each of which takes at least a frame.
    virtual Task<> PlayDigitsTextAnimationByDuration(Ref<Text> text, float targetValue, float duration,
                                                     float startValue = 0) = 0;
};

/// The base of a view that runs one reveal at a time.
class TextAnimation : public KRView, public ITextAnimation {
public:
    Task<> PlayTextAnimationBySpeed(Ref<Text> text, std::string targetText, float speedPerChar,
                                    std::string startText = {}, std::string endText = {}) override;
    Task<> PlayTextAnimationByDuration(Ref<Text> text, std::string targetText, float duration,
                                       std::string startText = {}, std::string endText = {}) override;
    Task<> PlayDigitsTextAnimationBySpeed(Ref<Text> text, float targetValue, float speedPerChar,
                                          float startValue = 0) override;
    Task<> PlayDigitsTextAnimationByDuration(Ref<Text> text, float targetValue, float duration,
                                             float startValue = 0) override;

private:
    struct Counting {
        float from, to;
        float increment;
        float pause;  ///< Seconds after each step.
    };

    /// Cancels the running reveal, and gives the task of the next.
    Task<> Begin();
    void Finish();
    Task<> Type(Scope&, Ref<Text> text, std::string targetText, float pause, std::string endText);
    Task<> CountUp(Scope&, Ref<Text> text, Counting counting);

    Scope _reveal;
    std::optional<Completion<>> _ended;  ///< Only while one runs.
};

/// A stat, and the value that it is about to get if that is another.
class StatElement final : public TextAnimation {
public:
    void SetStatData(float currentValue, float targetValue);

private:
    std::string Format(float value) const;

    Ref<Text> _currentText;
    Ref<Text> _targetText;
    Ref<SceneObject> _arrowObject;
    int _decimalPlaces = 1;  ///< A whole number is shown without any.
    std::string _symbol;
    KR_FIELDS(_currentText, _targetText, _arrowObject, _decimalPlaces, _symbol);
};

}  // namespace game
