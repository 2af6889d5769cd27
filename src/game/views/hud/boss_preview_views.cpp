/*
 * Fills the boss's introduction from BossService each time its screen shows, so the view keeps no
 * boss of its own between showings. The tag is read once and then keys the icon, the background
 * colour and the name alike.
 */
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
    Ref<Image> _bossImage;
    Ref<Image> _backgroundImage;
    Ref<Text> _bossNameText;
    KR_DERIVED_FIELDS(ElementView, _bossImage, _backgroundImage, _bossNameText);

    void ShowScreenCallback() override {
        const KRTag boss = _bosses->GetCurrentBossTag();
        // With no current boss there is nothing to look up, so the picture, colour and name keep
        // what they had.
        if (!boss.IsSet()) return;
        _bossImage->SetSprite(_bosses->GetBossIcon(boss));
        _backgroundImage->SetColor(_bosses->GetBossPreviewBackgroundColor(boss));
        _bossNameText->SetText(_bosses->GetBossName(boss));
    }
};

}  // namespace

void RegisterBossPreviewViews(TypeRegistry& types) { types.Add<BossPreviewElementView>(); }

}  // namespace game
