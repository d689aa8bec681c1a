/*
 * Builds a row of star cells and shows a rating by switching their check marks. SetValue calls
 * Init itself, so building ahead is optional. Template, star count and cell size are read while
 * building and should be set before the first call. Cells and marks are held weakly in two lists
 * with matching indices.
 */
#include "vorbel.ui.runtime/Progress/RatingBarController.h"

#include <stdexcept>

#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TemplateCatalog.h"

namespace VorbelGames::UI {

void RatingBarController::Init() {
    if (isInit) return;
    for (int i = 0; i < _numOfStar; ++i) {
        platform::NodePtr cell = platform::TemplateCatalog::Instantiate(_cellTemplate, &GetNode());
        auto& t = cell->Transform();
        // Gives each cell the same neutral transform, whatever the template was saved with.
        t.localScale = platform::Vector3::one();
        t.SetLocalPosition(platform::Vector3::zero());
        t.localEulerAngles = platform::Vector3::zero();
        platform::Node* mark = cell->FindDescendant(_checkMarkName);
        if (!mark)
            throw std::runtime_error("RatingBarController: template " + _cellTemplate +
                                     " has no check mark \"" + _checkMarkName + "\"");
        // Marks start hidden, so a bar that has only been built shows no rating.
        mark->SetActive(false);
        if (auto* layout = cell->GetComponent<platform::LayoutElement>();
            layout && !(cellSize == platform::Vector2{0, 0})) {
            layout->preferredWidth = cellSize.x;
            layout->preferredHeight = cellSize.y;
        }
        _pool.push_back(cell);
        _checkMarkList.push_back(mark->weak_from_this());
    }
    isInit = true;
}

void RatingBarController::SetValue(int count) {
    // Checked before Init, so a bad count builds nothing.
    if (count < 0 || count > _numOfStar)
        throw std::out_of_range("RatingBarController::SetValue: " + std::to_string(count) + " of " +
                                std::to_string(_numOfStar) + " stars");
    Init();
    for (size_t i = 0; i < _checkMarkList.size(); ++i)
        if (auto mark = _checkMarkList[i].lock(); mark && !mark->IsDestroyed())
            mark->SetActive(static_cast<int>(i) < count);
}

}  // namespace VorbelGames::UI
