/*
 * Builds and plays the flash and spreading ring of a cannon shot. CreateView makes the pool's
 * template and stores its moving parts in the component; Play resets those parts, starts their
 * tweens and finally hands the node back to the pool. Since nodes are reused, Play first clears
 * whatever the last run left behind.
 */
#include "game/play/items/Effect_CannonFire.h"

#include "game/play/InGame_Pool.h"
#include "game/play/InGame_ViewKit.h"
#include "game/services/feedback/AudioHelper.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

using namespace InGame_ViewKit;
using platform::Color;

platform::NodePtr Effect_CannonFire::CreateView() {
    platform::NodePtr node = platform::Node::Create("Effect_CannonFire");
    node->Transform().sizeDelta = {240, 240};
    node->AddComponent<platform::CanvasGroup>()->blocksRaycasts = false;
    platform::Image& ring =
        AddImage(*node, "Ring", "Ui/Common/circle", 120, 120, 240, 240, Color::FromRgb(0xFFAB00, 0.55f));
    platform::Image& flash =
        AddImage(*node, "Flash", "Ui/Common/glow", 120, 120, 260, 260, Color::FromRgb(0xFFF176));
    // The core is a child of the flash, so it scales with it; 130 is the middle of the 260-unit
    // flash, as 120 is of the 240-unit root.
    AddImage(flash.GetNode(), "Core", "Ui/Common/circle", 130, 130, 110, 110, Color::FromRgb(0xFF6D00));
    for (platform::Image* image : {&ring, &flash}) image->raycastTarget = false;
    auto* effect = node->AddComponent<Effect_CannonFire>();
    effect->ani = &flash.GetNode();
    effect->ring = &ring.GetNode();
    return node;
}

void Effect_CannonFire::Play(InGame_Pool& pool) {
    Helper::AudioHelper::Play(Helper::Fx::item_cannon_fire);
    platform::Node& root = GetNode();
    KillTweens(root);
    if (auto* group = root.GetComponent<platform::CanvasGroup>()) {
        group->alpha = 1;
        // With RETURN_TIME at 1 second, the effect stays opaque for 0.5 seconds and fades out over
        // the other 0.5.
        FadeTo(*group, 0.0f, RETURN_TIME * 0.5f)->SetDelay(RETURN_TIME * 0.5f)->SetId(ANI_ID);
    }
    if (ani != nullptr) {
        KillTweens(*ani);
        ani->Transform().localScale = {0.2f, 0.2f, 1};
        ScaleTo(*ani, {1.2f, 1.2f, 1}, RETURN_TIME * 0.35f)->SetEase(platform::Ease::OutBack)->SetId(ANI_ID);
    }
    if (ring != nullptr) {
        KillTweens(*ring);
        ring->Transform().localScale = {0.3f, 0.3f, 1};
        ScaleTo(*ring, {1.8f, 1.8f, 1}, RETURN_TIME * 0.8f)->SetEase(platform::Ease::OutQuad)->SetId(ANI_ID);
    }
    platform::WeakNode weak = root.shared_from_this();
    InGame_Pool* owner = &pool;
    // Serves as the return timer: the root is expected to be at scale 1 already, so nothing
    // visibly changes. Being tagged with the root, it is cancelled by the KillTweens above when
    // Play runs again. The pool is held by plain pointer and must outlive the tween.
    ScaleTo(root, {1, 1, 1}, RETURN_TIME)->OnComplete([weak, owner] {
        auto n = weak.lock();
        // A node destroyed or already switched off is not handed back a second time.
        if (n && !n->IsDestroyed() && n->activeSelf()) owner->Despawn(*n);
    });
}
