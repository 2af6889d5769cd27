/*
 * Bends the finished letter meshes each time the text is built, so a changed radius shows after a
 * forced update.
 */
#include "game/views/common/curved_text.h"

#include "engine/core/list.h"

namespace game {

void CurvedText::SetRadius(float value) {
    if (Approximately(value, _radius)) return;
    _radius = value;
    if (_text) _text->ForceUpdate();
}

void CurvedText::OnEnable() {
    _text->MeshBuilt.Subscribe(_listening, [this](TextMesh& mesh) {
        for (TextCharacter& character : mesh.characters) {
            if (character.IsVisible()) Bend(character, _radius + At(mesh.lineBaselines, character.line));
        }
    });
    _text->ForceUpdate();
}

void CurvedText::Bend(TextCharacter& character, float radius) const {
    if (radius == 0) return;
    // The middle of the letter's foot. At x = 90 and radius 180 the letter turns by 0.5 radians,
    // and its foot lands near (86, 158).
    const Vec2 foot((character.corners[0].x + character.corners[2].x) / 2, character.baseline);
    const float clockwise = foot.x / radius;  // Radians from the top.
    const Vec2 up(std::sin(clockwise), std::cos(clockwise));
    const Vec2 right(up.y, -up.x);
    for (Vec2& corner : character.corners) {
        corner = right * (corner.x - foot.x) + up * (corner.y - foot.y + radius);
    }
}

}  // namespace game
