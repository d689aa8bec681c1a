#pragma once
// Graphics are the drawable, hit-testable components. Each builds its vertices in local space (its
// rect, relative to the pivot) in its own colour; mesh modifiers on the same node then rework them
// in component order. The renderer multiplies in the canvas-renderer colour (selectable tints and
// cross-fades) and the canvas groups' alpha.
#include <cstdint>
#include <vector>

#include <memory>

#include "platform/core/Math.h"
#include "platform/ui/Material.h"
#include "platform/ui/Node.h"

namespace platform {

class Canvas;

struct UIVertex {
    Vector2 position;
    Color color;
    Vector2 uv;  // 0..1 across the sprite or texture
};

class VertexHelper {
public:
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    size_t currentVertCount() const { return vertices.size(); }
    size_t currentIndexCount() const { return indices.size(); }
    void AddVert(Vector2 position, Color color, Vector2 uv) { vertices.push_back({position, color, uv}); }
    void AddVert(const UIVertex& v) { vertices.push_back(v); }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // Four vertices in the order bottom-left, top-left, top-right, bottom-right.
    void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);

    std::vector<UIVertex> vertices;
    std::vector<uint32_t> indices;
};

// A vertex modifier: gradients and other mesh effects implement it.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// A component that modifies the mesh of the graphic on its node.
class BaseMeshEffect : public Component, public IMeshModifier {
public:
    class Graphic* graphic() const;
};

class Graphic : public Component {
public:
    Graphic();
    ~Graphic() override;

    // A bool that notes its changes while its graphic may be drawn, so that the hit test's table
    // can list only the raycast targets and still see every change that matters to it (a graphic
    // that is not drawn comes into the table with its flag as it is then).
    class RaycastFlag {
    public:
        RaycastFlag(const Graphic& owner, bool value) : _owner(&owner), _value(value) {}
        RaycastFlag(const RaycastFlag&) = delete;
        RaycastFlag& operator=(bool value) {
            if (value != _value) {
                _value = value;
                _owner->NoteRaycastTargetChange();
            }
            return *this;
        }
        RaycastFlag& operator=(const RaycastFlag& other) { return *this = other._value; }
        operator bool() const { return _value; }  // NOLINT: reads as a bool
        friend bool operator==(const RaycastFlag& a, bool b) { return a._value == b; }
        friend bool operator==(const RaycastFlag& a, const RaycastFlag& b) { return a._value == b._value; }

    private:
        const Graphic* _owner;
        bool _value;
    };

    Color color = Color::white();
    RaycastFlag raycastTarget{*this, true};
    // Moves whenever the raycastTarget of a graphic that may be drawn changes on this thread.
    static uint64_t RaycastTargetChanges();
    std::shared_ptr<Material> material;  // none: the default UI look

    // The colour the renderer multiplies in; tints and cross-fades move it.
    Color canvasRendererColor() const { return _rendererColor; }
    void SetCanvasRendererColor(Color c);
    // Moves the renderer colour to `target` over `duration` seconds (unscaled when
    // `ignoreTimeScale`); `useAlpha` false keeps the current alpha.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsCrossFading() const { return _fade.active; }

    // The nearest canvas at or above the node.
    Canvas* canvas() const;

    // The vertices in local space after every enabled mesh modifier on the node.
    void BuildMesh(VertexHelper& vh) const;
    // For renderers that make the vertices themselves (text glyphs): applies the modifiers only.
    void ApplyMeshModifiers(VertexHelper& vh) const;

    // A finer test than the rect, for a point inside the rect in local space. Default: hit.
    virtual bool Raycast(Vector2 localPoint) const;

    // Advances every running cross-fade on this thread (the UI system calls it once per frame).
    static void StepCrossFades(float deltaTime, float unscaledDeltaTime);
    // Whether any graphic of this thread is still cross-fading.
    static bool AnyCrossFading();

protected:
    // Default: one quad over the rect in `color`.
    virtual void OnPopulateMesh(VertexHelper& vh) const;

private:
    void NoteRaycastTargetChange() const;
    struct Fade {
        bool active = false;
        Color from, to;
        float elapsed = 0, duration = 0;
        bool ignoreTimeScale = true;
    };
    void StepFade(float dt, float unscaledDt);
    Color _rendererColor = Color::white();
    Fade _fade;
};

}  // namespace platform
