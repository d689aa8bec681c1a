#pragma once
// The tree navigator under test: the default tree of TreeNavigation on a headless loop, with the
// recording views, scenes and log captures of the single-stack tests.
#include <string>
#include <vector>

#include "tests/vorbel.navigation.runtime/NavigationTestSupport.h"
#include "vorbel.navigation.runtime/TreeNavigation.h"

namespace NavigationTest {

// What a test compares of the tree: history (oldest first), registered branches with their
// entries ("Shop[Shop,ShopPopup]"), the root and the top branch, and the views active on screen
// in drawing order.
struct TreeSnapshot {
    Lines history;
    Lines branches;
    std::string root;
    std::string top;
    bool operator==(const TreeSnapshot&) const = default;
};
std::ostream& operator<<(std::ostream& out, const TreeSnapshot& s);

class TreeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TreeNavigation& Nav() { return *_nav; }
    template <typename T>
    bool Run(platform::Task<T>& task, long maxFrames = 600) {
        return _loop.RunUntil([&] { return task.IsCompleted(); }, maxFrames);
    }
    void Step(long frames = 1) { _loop.Step(frames); }
    // Runs the task to its end and rethrows its failure.
    template <typename T>
    auto Finish(platform::Task<T> task) {
        EXPECT_TRUE(Run(task)) << "the operation did not end";
        return task.GetResult();
    }
    static Configuration Page(const std::string& name, TransitionType type = TransitionType::None,
                              ParametersPtr parameters = nullptr);
    static Configuration Popup(const std::string& name, TransitionType type = TransitionType::None);
    void ChangeSceneNow(const std::string& scene, ParametersPtr parameters = nullptr);
    TreeSnapshot Snapshot() const;
    // Names of the active views under the page and popup groups, in drawing order.
    Lines OnScreen() const;
    Lines TakeHooks();

    platform::HeadlessLoop _loop;
    platform::UiSystem _ui{_loop.Loop()};
    Lines _logLines;
    std::vector<std::string> _unobserved;

private:
    platform::NodePtr _root;
    TreeNavigation* _nav = nullptr;
    int _unloadHandler = 0;
    platform::TaskRuntime::Handler _previousHandler;
};

// The failure text of a task that has ended faulted ("" when it succeeded or has not ended).
template <typename T>
std::string FailureOf(platform::Task<T>& task) {
    if (!task.IsFaulted()) return "";
    try {
        task.GetResult();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

}  // namespace NavigationTest
