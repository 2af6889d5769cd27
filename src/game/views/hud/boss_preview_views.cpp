#include "engine/assets/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/level/boss_service.h"
#include "game/views/common/element_view.h"
#include "game/views/hud/hud_views.h"

namespace game {
namespace {

/// Introduces the boss of the level: its picture, its name and its colour.
class BossPreviewElementView final : public ElementView {
    KRInject<BossService> _bosses{*this};
    Ref<Image> _icon;
    Ref<Image> _background;
    Ref<Text> _name;
    KR_DERIVED_FIELDS(ElementView, _icon, _background, _name);

    void ShowScreenCallback() override {
        const KRTag boss = _bosses->GetCurrentBossTag();
        if (!boss.IsSet()) return;
        _icon->SetSprite(_bosses->GetBossIcon(boss));
        _background->SetColor(_bosses->GetBossPreviewBackgroundColor(boss));
        _name->SetText(_bosses->GetBossName(boss));
    }
};

}  // namespace

void RegisterBossPreviewViews(TypeRegistry& types) { types.Add<BossPreviewElementView>(); }

}  // namespace game
