#pragma once
// A loading indicator driven in steps; only the tree navigator holds one.
namespace VorbelGames::Navigation {

class ILoadingStepper {
public:
    virtual ~ILoadingStepper() = default;
    virtual void StartLoading() = 0;
    virtual void SetLoadingStep(float value) = 0;
    virtual void FinishLoading() = 0;
};

}  // namespace VorbelGames::Navigation
