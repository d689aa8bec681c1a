#pragma once
// Tab buttons made of two buttons per position: the normal one shows everywhere except at the
// selected position, where the highlight one shows instead.
#include <vector>

#include "platform/ui/Node.h"

namespace VorbelGames::UI {

class EasyTabButton : public platform::Component {
public:
    std::vector<platform::WeakNode> _normalButtonArray;
    std::vector<platform::WeakNode> _highlightButtonArray;

    void SetActive(int index);
};

}  // namespace VorbelGames::UI
