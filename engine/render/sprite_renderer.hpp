#pragma once
// Draws a sprite at its object's position, turned by the object's Z rotation and sized by its scale
// (a negative scale mirrors, as flipX and flipY do), tinted by a colour.

#include <memory>
#include <optional>

#include "engine/render/renderer2d.hpp"
#include "engine/render/sprite.hpp"

namespace engine {

template <class T>
class TypeBuilder;

class SpriteRenderer : public Renderer2D {
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& t);

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Multiplies the art's colours; alpha fades it.
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { flipY_ = flip; }

    // Half the drawn size in world units (the sprite's extents times the object's scale).
    Vec2 boundsExtents() const;

    void draw(const WorldView& view) override;
    void prepare(const WorldView& view) override;
    bool coversViewOpaquely(const WorldView& view) const override;

private:
    // Where the sprite lands on the frame, in drawable pixels; nothing when it is too small to see.
    struct Placement {
        SDL_FRect rect;
        SDL_FPoint centre;  // the pivot, from the rectangle's top left
        SDL_RendererFlip flip;
        double angle;       // clockwise degrees on screen
    };
    std::optional<Placement> placement(const WorldView& view) const;
    static SDL_Point rasterSize(const Placement& p);
    void drawTurned(DrawList& list, SDL_Texture* texture, const Placement& p, SDL_BlendMode blend) const;

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
