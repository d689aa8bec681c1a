#pragma once
// The game's procedural sprites, by family. The path list is in docs/render.md.
namespace platform::render {

class SpriteRegistry;

void RegisterGameSprites(SpriteRegistry& registry);
void RegisterBallAndCardSprites(SpriteRegistry& registry);
void RegisterItemSprites(SpriteRegistry& registry);
void RegisterLetteringSprites(SpriteRegistry& registry);
void RegisterCommonSprites(SpriteRegistry& registry);
void RegisterFigureSprites(SpriteRegistry& registry);

}  // namespace platform::render
