#pragma once
// What keeps textures made through a draw list from one frame to the next (a sprite's rasters).
// The list knows its keepers and has each drop them when the list goes, which is before its
// renderer does; a keeper that goes first takes itself off the list. Main thread only.

namespace engine {

class DrawList;

class TextureKeeper {
public:
    // Destroys every texture made through `list`, at once: the list is going.
    virtual void dropTextures(DrawList& list) = 0;

protected:
    ~TextureKeeper() = default;
};

}  // namespace engine
