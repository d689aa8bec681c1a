#pragma once
// The base of pressable widgets: an interactable flag (and-ed with the canvas groups above), a
// selection state from pointer and selection events, and a colour-tint transition that cross-fades
// the target graphic's renderer colour on real time.
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace platform {

class Image;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return {}; }
    // The colour of a state (normal for normal and anything unknown).
    Color ColorFor(SelectionState state) const;
    bool operator==(const ColorBlock&) const = default;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Image* image() const;

    // Own flag and every canvas group above allow interaction.
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    SelectionState currentSelectionState() const;
    bool IsPressed() const;
    bool IsHighlighted() const;
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    // Every enabled selectable on this thread.
    static const std::vector<Selectable*>& allSelectables();
    // Re-evaluates every selectable's state (canvas groups may have changed).
    static void RefreshAllStates();
    // What the layout pass runs: RefreshAllStates when the canvas groups' say on interaction may
    // have changed since the last call. Everything else a state depends on (own flag, pointer,
    // selection, activation, parent) re-evaluates the selectable when it changes.
    static void RefreshStatesIfGroupsChanged();

protected:
    Selectable() { ListenForParentChanges(); }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    // Shows a state; the base tints the target graphic.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);

private:
    bool _interactable = true;
    std::weak_ptr<Graphic> _targetGraphic;
    bool _pointerInside = false;
    bool _pointerDown = false;
    bool _hasSelection = false;
    SelectionState _shown = SelectionState::Normal;
};

}  // namespace platform
