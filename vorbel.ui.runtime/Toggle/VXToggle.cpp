/*
 * Implements a toggle with a fading look and the group that keeps its toggles exclusive. Clicks,
 * submits, animation and code all end in Set, which stores the value, lets the group settle the
 * others, updates the look and then notifies listeners. The group holds raw pointers to toggles
 * that register while active and unregister when disabled, so membership in the list follows
 * enabling, while m_Group remembers the group across it.
 */
#include "vorbel.ui.runtime/Toggle/VXToggle.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/core/MainLoop.h"

namespace VorbelGames::UI {

using platform::CanvasGroup;

// --- VXToggle ---

VXToggleGroup* VXToggle::group() const {
    auto g = m_Group.lock();
    return g && !g->IsDestroyed() ? g.get() : nullptr;
}

void VXToggle::SetGroup(VXToggleGroup* newGroup) {
    JoinGroup(newGroup, true);
    PlayEffect(true);
}

void VXToggle::JoinGroup(VXToggleGroup* newGroup, bool setMember) {
    if (VXToggleGroup* old = group()) old->UnregisterToggle(*this);
    if (setMember) m_Group = platform::WeakOf(newGroup);
    // Registration must come before NotifyToggleOn, which throws for a toggle the group does not
    // hold.
    if (newGroup && IsActive()) newGroup->RegisterToggle(*this);
    if (newGroup && m_IsOn && IsActive()) newGroup->NotifyToggleOn(*this);
}

void VXToggle::Set(bool value, bool sendCallback) {
    if (m_IsOn == value) return;
    // Stored before the group is told, because the others check AnyTogglesOn while being switched
    // off. With A on and B going on, A sees B on and stays off; A's listeners hear false before
    // B's hear true.
    m_IsOn = value;
    VXToggleGroup* g = group();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // Switching on turns the others off; switching off the last one of a group that forbids
        // it turns it straight back on.
        if (m_IsOn || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
            m_IsOn = true;
            g->NotifyToggleOn(*this, sendCallback);
        }
    }
    PlayEffect(toggleTransition == ToggleTransition::None);
    // A refused switch-off also gets here, so listeners are told true although the value ends as
    // it began.
    if (sendCallback) onValueChanged.Invoke(m_IsOn);
}

// The user's path: the predicate is asked only once the toggle is active and interactable, and it
// runs before anything changes.
void VXToggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    if (onPredicateToggle && !onPredicateToggle()) return;
    SetIsOn(!m_IsOn);
}

void VXToggle::OnPointerClick(platform::PointerEventData& e) {
    if (e.button != platform::PointerButton::Left) return;
    InternalToggle();
}

void VXToggle::OnSubmit() {
    InternalToggle();
}

CanvasGroup* VXToggle::Group(const std::weak_ptr<CanvasGroup>& weak) const {
    auto g = weak.lock();
    return g && !g->IsDestroyed() ? g.get() : nullptr;
}

void VXToggle::PlayEffect(bool instant) {
    CanvasGroup* on = Group(onGroup);
    if (!on) return;
    if (CanvasGroup* off = Group(offGroup)) off->alpha = m_IsOn ? 0.0f : 1.0f;
    // Ends a fade still running, so two callbacks never write the same alpha.
    _fade.Dispose();
    _fadeTarget = m_IsOn ? 1.0f : 0.0f;
    if (instant) {
        on->alpha = _fadeTarget;
        return;
    }
    // The fade grows from nothing: alpha = target × elapsed / duration, on game time. Its first
    // step is taken now, with this frame's time, and the rest once per frame.
    _fadeElapsed = 0;
    StepFade(platform::Time::deltaTime());
    // A first frame of 0.1 s or more has already finished the fade, so no callback is needed.
    if (_fadeElapsed < FADE_DURATION && platform::MainLoop::TryCurrent()) {
        const long startFrame = platform::Time::frameCount();
        _fade = platform::MainLoop::Current().OnUpdate([this, startFrame] {
            // A fade started before this frame's updates has had its step for the frame.
            if (platform::Time::frameCount() != startFrame) StepFade(platform::Time::deltaTime());
        });
    }
}

void VXToggle::StepFade(float deltaTime) {
    CanvasGroup* on = Group(onGroup);
    if (!on) {
        _fade.Dispose();
        return;
    }
    _fadeElapsed += deltaTime;
    // Writes the exact target instead of overshooting. At 0.04 s per frame towards 1, alpha goes
    // 0.4, 0.8, then 1 as elapsed reaches 0.12. Towards 0, the formula gives 0 from the first
    // step.
    if (_fadeElapsed >= FADE_DURATION) {
        on->alpha = _fadeTarget;
        _fade.Dispose();
        return;
    }
    on->alpha = _fadeTarget * _fadeElapsed / FADE_DURATION;
}

void VXToggle::OnDidApplyAnimationProperties() {
    CanvasGroup* on = Group(onGroup);
    if (!on) return;
    // Any alpha beyond the tiny tolerance counts as on, so an animated 0.3 switches the toggle on
    // and notifies listeners.
    const bool shown = std::abs(on->alpha) > 1e-6f;
    if (shown != m_IsOn) Set(shown, true);
}

void VXToggle::OnEnable() {
    Selectable::OnEnable();
    JoinGroup(group(), false);
    PlayEffect(true);
}

void VXToggle::OnDisable() {
    // Only the list entry goes; m_Group stays set, so OnEnable can rejoin the same group. Until
    // then this toggle does not count in AnyTogglesOn.
    if (VXToggleGroup* g = group()) g->UnregisterToggle(*this);
    _fade.Dispose();
    Selectable::OnDisable();
}

void VXToggle::Start() {
    PlayEffect(true);
}

void VXToggle::OnDestroy() {
    // Lets the remaining toggles settle: if none is on and the group forbids that, its first one
    // goes on.
    if (VXToggleGroup* g = group()) g->EnsureValidState();
}

// --- VXToggleGroup ---

void VXToggleGroup::NotifyToggleOn(VXToggle& toggle, bool sendCallback) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end())
        throw std::invalid_argument("Toggle " + toggle.GetNode().Name() + " is not part of ToggleGroup " +
                                    GetNode().Name());
    auto toggles = m_Toggles;  // switching off may unregister
    for (VXToggle* t : toggles) {
        if (t == &toggle) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

void VXToggleGroup::RegisterToggle(VXToggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end())
        m_Toggles.push_back(&toggle);
}

void VXToggleGroup::UnregisterToggle(VXToggle& toggle) {
    std::erase(m_Toggles, &toggle);
}

bool VXToggleGroup::AnyTogglesOn() const {
    return std::any_of(m_Toggles.begin(), m_Toggles.end(), [](VXToggle* t) { return t->isOn(); });
}

std::vector<VXToggle*> VXToggleGroup::ActiveToggles() const {
    std::vector<VXToggle*> on;
    for (VXToggle* t : m_Toggles)
        if (t->isOn()) on.push_back(t);
    return on;
}

VXToggle* VXToggleGroup::GetFirstActiveToggle() const {
    for (VXToggle* t : m_Toggles)
        if (t->isOn()) return t;
    return nullptr;
}

void VXToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = m_AllowSwitchOff;
    // Lifted for the loop, since the last toggle going off would otherwise find none on and switch
    // itself back on.
    m_AllowSwitchOff = true;
    auto toggles = m_Toggles;
    for (VXToggle* t : toggles) {
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    m_AllowSwitchOff = old;
}

void VXToggleGroup::EnsureValidState() {
    if (!m_AllowSwitchOff && !AnyTogglesOn() && !m_Toggles.empty()) {
        VXToggle* first = m_Toggles.front();
        first->SetIsOn(true);
        // Set tells the group only while both are active, so the others are also switched off
        // explicitly here.
        NotifyToggleOn(*first);
    }
    auto on = ActiveToggles();
    if (on.size() > 1) {
        // First means earliest registered: with A off and B and C on, B stays on and C goes off.
        // This applies whether or not switching off is allowed.
        VXToggle* keep = GetFirstActiveToggle();
        for (VXToggle* t : on)
            if (t != keep) t->SetIsOn(false);
    }
}

void VXToggleGroup::Start() {
    EnsureValidState();
}

void VXToggleGroup::OnEnable() {
    EnsureValidState();
}

void VXToggleGroup::OnDestroy() {
    m_Toggles.clear();
}

}  // namespace VorbelGames::UI
