/*
 * Puts the container and the three system groups together and then drives them. Setup binds the
 * databases ahead of the services, and Init connects analytics and builds the fixed, update and
 * late groups in the default world. From then on each engine step runs its own group first and the
 * matching update of the container after it.
 */
#include "game/root/context_root.h"

#include "engine/device/device.h"
#include "engine/engine.h"
#include "game/root/bindings.h"
#include "game/root/frame_order.h"
#include "korvane/core/debug.h"
#include "korvane/ecs/worlds_service.h"

namespace game {

void ContextRoot::PreInit() {
    Device& device = Device::Get();
    device.SetTargetFrameRate(Device::kUncapped);
    device.KeepScreenAwake(true);
    Engine::Get().PauseChanged.Subscribe(*this, [](bool state) { Container().Pause(state); });
    KRDebug::Log("Context Root Pre Init");
    KRDebug::Log("Target Framerate: {0}", device.TargetFrameRate());
}

void ContextRoot::Setup(IKRContainer& container) {
    for (const DatabaseFile& file : _databases) container.Bind(file.database);
    BindServices(container);
    KRDebug::Log("Context Root Setup Container");
}

void ContextRoot::Init(IKRContainer& container) {
    ConnectAnalytics(container);
    Build(_fixed, FillFixedGroup);
    Build(_update, FillUpdateGroup);
    Build(_late, FillLateGroup);
}

void ContextRoot::Build(Group& group, void (*fill)(KRSystemGroup&)) {
    const Ref<World> world = Container().Require<IKRWorldsService>().GetWorld(_defaultWorld);
    if (!world) {
        Fail(
            "{}: there is no world '{}' with the id that the build knows, which the context scene takes as its default",
            Container().Require<KREcsWorldsDatabase>().Place("containers"), _defaultWorld);
    }
    // The systems are added before Init, which so finds the group complete.
    fill(group.emplace(*world, Container()));
    group->Init();
}

void ContextRoot::OnFixedStep() {
    // Empty until Init has built it and again after OnDestroy; in both cases just the container is
    // updated.
    if (_fixed) _fixed->Run();
    Container().FixedUpdate();
}

void ContextRoot::OnUpdate() {
    if (_update) _update->Run();
    Container().Update();
}

void ContextRoot::OnLateUpdate() {
    if (_late) _late->Run();
    Container().LateUpdate();
}

void ContextRoot::OnDestroy() {
    for (Group* group : {&_fixed, &_update, &_late}) {
        if (*group) (*group)->Destroy();
        // Empties the optional, so a later step skips the group.
        group->reset();
    }
}

}  // namespace game
