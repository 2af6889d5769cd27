/*
 * Drives the slider through the whole start-up in one coroutine begun on waking. It waits for the
 * terms view to disable itself, loads the context scene, samples the bound loaders until their
 * average reaches 1, fills the slider and unloads the boot scene. The order matters: the container
 * and the performance service exist only after the context scene has loaded, and the later steps
 * use both without checking.
 */
#include "game/views/shell/loading_screen_view.h"

#include "engine/assets/content_files.h"
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/scene/scenes.h"
#include "engine/ui/slider.h"
#include "game/services/core/performance_service.h"
#include "game/views/shell/terms_views.h"
#include "korvane/core/context_root.h"

namespace game {
namespace {

/// From 0 to 1, over all that is bound; 1 when nothing has to load.
float AverageLoadValue() {
    float sum = 0;
    int count = 0;
    for (const Object* binding : KRContextRoot::Container().Bindings()) {
        // Bindings that are not loaders do not count. Two loaders at 1 and 0.5 give 0.75.
        if (const auto* loader = dynamic_cast<const IKRLoader*>(binding)) {
            sum += loader->GetLoadValue();
            ++count;
        }
    }
    return count > 0 ? sum / count : 1;
}

PerformanceService* FindPerformanceService() {
    // The container is tested first because polling may begin before the context scene has made
    // one.
    return KRContextRoot::HasContainer() ? KRContextRoot::Container().Resolve<PerformanceService>() : nullptr;
}

/// Runs the start-up: the terms, the context scene, its services, and then it unloads its own scene.
/// It is no KRView, since there is no container until it has loaded one.
class LoadingScreenView final : public Component {
    // Shares of the slider
    static constexpr float kSceneShare = 0.3f;
    static constexpr float kServicesShare = 0.6f;
    // Seconds
    static constexpr float kSampleInterval = 0.5f;
    static constexpr float kFullSliderTime = 0.5f;

    ContentKey _contextScene;
    Ref<TermsAndATTView> _termsAndATTView;
    Ref<Slider> _loadingSlider;
    KR_FIELDS(Required(_contextScene), Optional(_termsAndATTView), _loadingSlider);

    // The value last shown. LoadContextScene counts up from it, so Show updates it together with
    // the slider.
    float _loadingValue = 0;

    void OnWake() override { Load(); }

    Task<> Load() {
        if (_termsAndATTView) {
            _termsAndATTView->Check();
            // The terms view reports that it is finished by disabling itself.
            co_await PollUntil([this] { return !_termsAndATTView->IsEnabled(); });
        }
        // Taken before the load, because another scene may be active afterwards and this is the
        // one to unload.
        const SceneHandle bootScene = Scenes::Get().Active();
        co_await LoadContextScene();
        co_await FollowServices();

        Show(kSceneShare + kServicesShare);
        co_await NextFrame();
        Show(1);
        co_await Delay(kFullSliderTime);
        co_await Scenes::Get().Unload(bootScene);
    }

    Task<> LoadContextScene() {
        const float start = Time::Real();
        Task<SceneHandle> operation = Scenes::Get().Load(_contextScene.key);
        while (_loadingValue < kSceneShare) {
            // Fills 0.3 a second, so this loop lasts about one second however quickly the scene
            // loads. The time recorded below includes it and is never much shorter than that.
            Show(_loadingValue + Time::Delta() * kSceneShare);
            co_await NextFrame();
        }
        co_await operation;
        const float seconds = Time::Real() - start;
        co_await NextFrame();
        co_await PollUntil([] { return FindPerformanceService() != nullptr; });
        FindPerformanceService()->SetLoadSceneTime(seconds);
    }

    Task<> FollowServices() {
        const float start = Time::Real();
        for (float loaded = 0; loaded < 1;) {
            loaded = AverageLoadValue();
            co_await Delay(kSampleInterval);
            // An average of 0.5 shows 0.3 + 0.6 * 0.5 = 0.6. The wait comes before this, so even
            // with nothing to load the step takes one interval and ends at 0.9.
            Show(kSceneShare + kServicesShare * loaded);
        }
        FindPerformanceService()->SetLoadServiceTime(Time::Real() - start);
    }

    void Show(float value) { _loadingSlider->SetValue(_loadingValue = value); }
};

}  // namespace

void RegisterLoadingScreenView(TypeRegistry& types) { types.Add<LoadingScreenView>(); }

}  // namespace game
