#pragma once
// A rating bar of star cells: `_numOfStar` cells built from a template under this node, each with
// a check mark child (found by name) that shows for the first `count` cells.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Node.h"

namespace VorbelGames::UI {

class RatingBarController : public platform::Component {
public:
    std::string _cellTemplate;  // a TemplateCatalog path
    std::string _checkMarkName;
    int _numOfStar = 5;
    platform::Vector2 cellSize{0, 0};  // (0, 0): keep the template's size
    bool isInit = false;

    // Builds the cells once. Throws when the template is unknown or a cell has no check mark.
    void Init();
    // Shows the first `count` check marks (0 ≤ count ≤ _numOfStar, else std::out_of_range).
    void SetValue(int count);

    const std::vector<platform::WeakNode>& Cells() const { return _pool; }
    const std::vector<platform::WeakNode>& CheckMarks() const { return _checkMarkList; }

private:
    std::vector<platform::WeakNode> _pool;
    std::vector<platform::WeakNode> _checkMarkList;
};

}  // namespace VorbelGames::UI
