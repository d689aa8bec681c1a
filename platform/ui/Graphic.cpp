/*
 * Runs a graphic's cross-fades, builds its mesh and counts raycast flag changes. CrossFadeColor
 * either sets the renderer colour at once or records a fade and lists the graphic in t_fading;
 * StepCrossFades moves the listed fades and keeps those still running. A fade touches only the
 * renderer colour, not the vertex colours.
 */
#include "platform/ui/Graphic.h"

#include <algorithm>

#include "platform/core/ThreadServices.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
thread_local std::vector<std::weak_ptr<Graphic>> t_fading;
// Not a thread service: a change counter; only its changes are read.
thread_local uint64_t t_raycastTargetChanges = 0;
}  // namespace

// Indices count from the vertices already there, so quads can be appended: after 4 vertices the
// triangles are 4, 5, 6 and 6, 7, 4.
void VertexHelper::AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
    const auto start = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {bl, tl, tr, br});
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

Graphic* BaseMeshEffect::graphic() const {
    return GetComponent<Graphic>();
}

Graphic::Graphic() {
    MarkKind(kGraphic);
}
Graphic::~Graphic() = default;

void Graphic::SetCanvasRendererColor(Color c) {
    _rendererColor = c;
    // A fade left active would overwrite this colour at its next step.
    _fade.active = false;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = _rendererColor.a;
    // A zero duration would be a division by zero in StepFade, so the target is taken at once.
    if (duration <= 0 || !isActiveAndEnabled()) {
        SetCanvasRendererColor(target);
        return;
    }
    const bool wasActive = _fade.active;
    // Starts from the colour shown now, so a fade redirected halfway does not jump.
    _fade = Fade{true, _rendererColor, target, 0, duration, ignoreTimeScale};
    if (!wasActive) t_fading.push_back(WeakOf(this));
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    Color target = _rendererColor;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

void Graphic::StepFade(float dt, float unscaledDt) {
    _fade.elapsed += _fade.ignoreTimeScale ? unscaledDt : dt;
    const float t = std::clamp(_fade.elapsed / _fade.duration, 0.0f, 1.0f);
    // The end takes the target itself, free of rounding; 0.5 s into a 2 s fade, t is 0.25.
    _rendererColor = t >= 1.0f ? _fade.to : Lerp(_fade.from, _fade.to, t);
    if (t >= 1.0f) _fade.active = false;
}

void Graphic::StepCrossFades(float deltaTime, float unscaledDeltaTime) {
    // Moved out first: the loop adds survivors to t_fading while it walks the old list. Destroyed
    // graphics fail to lock and drop out.
    auto fading = std::move(t_fading);
    t_fading.clear();
    for (auto& weak : fading) {
        auto g = weak.lock();
        if (!g || !g->_fade.active) continue;
        g->StepFade(deltaTime, unscaledDeltaTime);
        if (g->_fade.active) t_fading.push_back(weak);
    }
}

bool Graphic::AnyCrossFading() {
    for (const auto& weak : t_fading) {
        auto g = weak.lock();
        if (g && g->_fade.active) return true;
    }
    return false;
}

Canvas* Graphic::canvas() const {
    return GetNode().GetComponentInParent<Canvas>();
}

void Graphic::BuildMesh(VertexHelper& vh) const {
    vh.Clear();
    OnPopulateMesh(vh);
    ApplyMeshModifiers(vh);
}

void Graphic::ApplyMeshModifiers(VertexHelper& vh) const {
    for (const auto& c : GetNode().Components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* modifier = dynamic_cast<IMeshModifier*>(c.get())) modifier->ModifyMesh(vh);
    }
}

bool Graphic::Raycast(Vector2 /*localPoint*/) const {
    return true;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) const {
    const Rect r = Transform().rect();
    vh.AddQuad({{r.x, r.y}, color, {0, 0}}, {{r.x, r.y + r.height}, color, {0, 1}},
               {{r.x + r.width, r.y + r.height}, color, {1, 1}}, {{r.x + r.width, r.y}, color, {1, 0}});
}

namespace {
const platform::ThreadServiceEntry REGISTERED{platform::ResetStage::Nodes, "platform.Graphic",
                                              [] { t_fading.clear(); }};
}  // namespace

void Graphic::NoteRaycastTargetChange() const {
    // Only a graphic enabled on an active node under a canvas can be in a drawn tree.
    if (!isActiveAndEnabled()) return;
    for (const Node* n = &GetNode(); n != nullptr; n = n->Parent())
        if (n->HasCanvas()) {
            // One canvas above is enough: HitTargets compares the counter only for a difference
            // and then rebuilds its table.
            ++t_raycastTargetChanges;
            return;
        }
}

uint64_t Graphic::RaycastTargetChanges() {
    return t_raycastTargetChanges;
}

}  // namespace platform
