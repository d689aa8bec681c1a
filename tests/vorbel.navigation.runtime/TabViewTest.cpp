// The tab view under the tree navigator: the tab picked on push, toggles and sheets staying in step
// as tabs are switched, the one-sheet style, and the arranging helpers.
#include "platform/ui/CanvasGroup.h"
#include "tests/vorbel.navigation.runtime/TreeNavigationTestSupport.h"
#include "vorbel.navigation.runtime/ParametersPool.h"
#include "vorbel.navigation.runtime/TabViewController.h"
#include "vorbel.navigation.runtime/ViewControllerEffector.h"

namespace NavigationTest {
namespace {

using platform::Node;
using platform::Task;
using VorbelGames::UI::VXToggle;
using VorbelGames::UI::VXToggleGroup;

// A sheet that fades with its effector and records which tab switched to it.
class TestSheet : public Recording<TabSheetController> {
protected:
    // The base call keeps the Awake line in the record. The effector is looked up on the sheet's
    // own node, where BuildTabs adds it ahead of the sheet.
    void Awake() override {
        Recording<TabSheetController>::Awake();
        SetEffector(GetComponent<ViewControllerEffector>());
    }
    // The index is the tab's and the recorded name is the sheet's. They match with one sheet per
    // tab, but a shared sheet gives lines such as Sheet0.ChangedTab(2).
    void OnChangedTab(int index) override { Record(Who() + ".ChangedTab(" + std::to_string(index) + ")"); }
};

// A page holding a tab view: a row of three toggles in one group and `sheetCount` sheets.
void BuildTabs(Node& page, TabViewStyle style, int sheetCount, int preselected) {
    auto tabView = page.CreateChild("TabView");
    auto row = tabView->CreateChild("Tabs");
    auto* group = row->AddComponent<VXToggleGroup>();
    std::vector<VXToggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto tab = row->CreateChild("Tab" + std::to_string(i));
        auto* toggle = tab->AddComponent<VXToggle>();
        toggle->onGroup = platform::WeakOf(tab->CreateChild("On")->AddComponent<platform::CanvasGroup>());
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    // Runs before the TabViewController is added further down, so no tab view is there to react to
    // this switch. A negative value leaves all toggles off.
    if (preselected >= 0) toggles[static_cast<size_t>(preselected)]->SetIsOn(true);
    std::vector<TabSheetController*> sheets;
    for (int i = 0; i < sheetCount; ++i) {
        auto sheet = tabView->CreateChild("Sheet" + std::to_string(i));
        sheet->AddComponent<platform::CanvasGroup>();
        sheet->AddComponent<ViewControllerEffector>()->style = ViewControllerEffector::Style::None;
        sheets.push_back(sheet->AddComponent<TestSheet>());
    }
    // Toggles and sheets are handed over in creation order, so a position in either list is the
    // tab index used throughout the tests.
    tabView->AddComponent<TabViewController>(style, toggles, sheets, 0);
}

// Each test gets a Lobby scene with Home on screen and two page templates to open above it. Open
// pushes one of them and leaves its tab view in _tabs, which the small readers turn into plain
// vectors, one entry per toggle or sheet, so that a whole state can be compared in one line.
// SheetHooks and _changed cover the other side: what the sheets were told and what the tab view
// announced.
class TabViewTest : public TreeFixture {
protected:
    void SetUp() override {
        TreeFixture::SetUp();
        RegisterView<TestPage>("Home");
        // Tab 2 is switched on in this template, so a push that picks another tab has to move the
        // selection, and one that picks tab 2 finds it already on.
        RegisterView<TestPage>("Tabs",
                               [](Node& page) { BuildTabs(page, TabViewStyle::MultipleSheet, 3, 2); });
        RegisterView<TestPage>("OneSheet",
                               [](Node& page) { BuildTabs(page, TabViewStyle::OneSheet, 1, -1); });
        RegisterSceneWithRoot("Lobby", "Home");
        ChangeSceneNow("Lobby");
    }
    // Pushes the page as a branch over Home and returns its tab view. A negative tabIndex leaves
    // TAB_INDEX out of the parameters, so the tab view falls back to its own start tab.
    TabViewController& Open(const std::string& page, int tabIndex) {
        auto parameters = ParametersPool::Get();
        if (tabIndex >= 0) parameters->Set<int>(TabViewController::TAB_INDEX, tabIndex);
        auto task = Nav().PushBranchAsync<TestPage>(
            Configuration::Builder().SetName(page, true).SetParameters(parameters).Build(), false);
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns a
        // reference.
        EXPECT_TRUE(Run(task));
        _tabs = task.GetResult()->GetNode().FindDescendant("TabView")->GetComponent<TabViewController>();
        _changed.clear();
        // Subscribed after the push has finished, so _changed holds the switches made by the test
        // and not the one made by the push.
        _subscription = _tabs->OnChangedSheet.Subscribe(
            [this](int index, TabSheetController*) { _changed.push_back(index); });
        return *_tabs;
    }
    std::vector<bool> TogglesOn() const {
        std::vector<bool> on;
        for (auto* t : _tabs->tabToggles) on.push_back(t->isOn());
        return on;
    }
    std::vector<bool> SheetsShown() const {
        std::vector<bool> shown;
        for (auto* s : _tabs->sheetControllers) shown.push_back(s->Showed());
        return shown;
    }
    std::vector<float> SheetAlphas() const {
        std::vector<float> alphas;
        for (auto* s : _tabs->sheetControllers)
            alphas.push_back(s->GetComponent<platform::CanvasGroup>()->alpha);
        return alphas;
    }
    // Takes the whole record and keeps the lines that start with "Sheet"; rfind from position 0 is
    // a prefix test. The page's lines are lost with it, so a bare call serves to clear the record.
    Lines SheetHooks() {
        Lines out;
        for (const auto& line : TakeHooks())
            if (line.rfind("Sheet", 0) == 0) out.push_back(line);
        return out;
    }
    TabViewController* _tabs = nullptr;
    std::vector<int> _changed;
    platform::Subscription _subscription;
};

TEST_F(TabViewTest, PushPicksTheTabOfTheParametersAndRunsItsHandlerEvenWhenItIsAlreadyOn) {
    // Tab 2 was switched on by the template, before the push: that showed nothing.
    Open("Tabs", 2);
    // Thirty frames are half a second at 60 a second, enough for the fades to end, so the alphas
    // can be compared exactly with 0 and 1.
    Step(30);
    EXPECT_EQ(TogglesOn(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(SheetsShown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(SheetAlphas(), (std::vector<float>{0, 0, 1}));
    const Lines hooks = SheetHooks();
    // The toggle does not change state when tab 2 is picked again, so this line proves the tab
    // handler ran all the same.
    EXPECT_NE(std::find(hooks.begin(), hooks.end(), "Sheet2.ChangedTab(2)"), hooks.end());
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Sheet2.Show"), 1)
        << "shown once, by the tab view's show";
    // The start tab's sheet must not flash up on the way to the requested tab.
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "Sheet0.Show"), 0);
}

TEST_F(TabViewTest, TabsSwitchedBeforeThePushShowNothing) {
    // Built straight from the template and not through the navigator, so the page is never pushed.
    // _tabs is set by hand because the readers use it.
    auto page = platform::TemplateCatalog::Instantiate("Tabs", &Nav().GetLayerTransform(ContentLayer::Page));
    _tabs = page->FindDescendant("TabView")->GetComponent<TabViewController>();
    // Clears what instantiating the page recorded, so that the check below sees the tap alone.
    SheetHooks();
    // The tap moves the selection from tab 2 to tab 0 in the toggles, while all three sheets stay
    // hidden and hear nothing until a push.
    _tabs->tabToggles[0]->OnSubmit();
    Step(30);
    EXPECT_EQ(TogglesOn(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(SheetsShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(SheetAlphas(), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(SheetHooks(), Lines{});
    // The navigator does not hold this page, so the test destroys it itself.
    page->Destroy();
}

TEST_F(TabViewTest, TogglesAndSheetsStayInStep) {
    Open("Tabs", -1);  // no index: the start tab
    Step(30);
    // One action and the state expected after it. Rows run in order on the same tab view, so each
    // starts from what the row before left behind.
    struct Row {
        const char* action;
        std::function<void(TabViewController&)> act;
        std::vector<bool> on;
        std::vector<float> alphas;
        std::vector<int> changed;
    };
    const std::vector<Row> rows = {
        {"pushed on the start tab", [](auto&) {}, {true, false, false}, {1, 0, 0}, {}},
        {"the player taps tab 1",
         [](auto& t) { t.tabToggles[1]->OnSubmit(); },
         {false, true, false},
         {0, 1, 0},
         {1}},
        {"tapping the tab that is on keeps it on and tells it again",
         [](auto& t) { t.tabToggles[1]->OnSubmit(); },
         {false, true, false},
         {0, 1, 0},
         {1}},
        {"code switches tab 2 on",
         [](auto& t) { t.tabToggles[2]->SetIsOn(true); },
         {false, false, true},
         {0, 0, 1},
         {2}},
        {"a tab made not interactable ignores taps",
         [](auto& t) {
             // Tab 0 alone is locked, and the tap goes to it: tab 2 stays on and no change is
             // announced.
             t.SetInteractable({false, true, true});
             t.tabToggles[0]->OnSubmit();
         },
         {false, false, true},
         {0, 0, 1},
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.action);
        _changed.clear();
        row.act(*_tabs);
        Step(30);
        EXPECT_EQ(TogglesOn(), row.on);
        EXPECT_EQ(SheetAlphas(), row.alphas);
        EXPECT_EQ(_changed, row.changed);
        // The position of the first true in row.on is the active index, so {false, true, false}
        // expects 1.
        EXPECT_EQ(_tabs->FindActiveOnTabCanvas(),
                  static_cast<int>(std::find(row.on.begin(), row.on.end(), true) - row.on.begin()));
    }
    // Leaving the page hides every sheet at once and lets the group switch off.
    auto pop = Nav().PopAsync(true, TransitionType::None);
    ASSERT_TRUE(Run(pop));
    // Read before a further Step, because _tabs points into the popped page and views are
    // destroyed at the end of a frame.
    EXPECT_EQ(SheetsShown(), (std::vector<bool>{false, false, false}));
}

TEST_F(TabViewTest, OneSheetIsDrivenByEveryTab) {
    Open("OneSheet", 1);
    Step(30);
    EXPECT_EQ(SheetsShown(), std::vector<bool>{true});
    SheetHooks();
    _tabs->tabToggles[0]->OnSubmit();
    _tabs->tabToggles[2]->OnSubmit();
    Step(30);
    // Both taps arrive without a frame between them and both are reported, in order. There is no
    // Hide or Show line, since the sheet is already up and merely told the new index.
    EXPECT_EQ(SheetHooks(), (Lines{"Sheet0.ChangedTab(0)", "Sheet0.ChangedTab(2)"}));
    EXPECT_EQ(SheetsShown(), std::vector<bool>{true}) << "switching off does not hide the one sheet";
    EXPECT_EQ(_changed, (std::vector<int>{0, 2}));
    // Three pairs for three tabs, although one sheet exists. The size is asserted first so that
    // the loop below cannot pass on an empty list.
    ASSERT_EQ(_tabs->TabViews.size(), 3u);
    for (const auto& pair : _tabs->TabViews) EXPECT_EQ(pair.View.lock().get(), _tabs->sheetControllers[0]);
}

TEST_F(TabViewTest, ArrangingHelpersTakeOneValuePerTabOrNothing) {
    Open("Tabs", 0);
    Step(30);
    // Wrong lengths change nothing.
    _tabs->SetActives({false, false});
    _tabs->SetToggleEnables({false});
    _tabs->SetArrangingTabViews({2, 1, 0, 3});
    // The lists above hold two, one and four values for three tabs. Each call must ignore its list
    // as a whole, not apply the part that fits.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(_tabs->tabToggles[i]->GetNode().activeSelf());
        EXPECT_TRUE(_tabs->tabToggles[i]->enabled());
        EXPECT_TRUE(_tabs->sheetControllers[i]->GetNode().activeSelf());
        EXPECT_EQ(_tabs->tabToggles[i]->GetNode().GetSiblingIndex(), static_cast<int>(i));
    }
    // Switches the tab's toggle node and its sheet node together, whereas SetToggleEnables below
    // is checked on the toggle component.
    _tabs->SetActives({true, false, true});
    EXPECT_FALSE(_tabs->tabToggles[1]->GetNode().activeSelf());
    EXPECT_FALSE(_tabs->sheetControllers[1]->GetNode().activeSelf());
    _tabs->SetToggleEnables({true, true, false});
    EXPECT_FALSE(_tabs->tabToggles[2]->enabled());
    // Each value is the new sibling index of the tab at that position: tab 0 moves to 2 and tab 2
    // to 0. In a row of three that leaves index 1 for tab 1, whose entry is -1.
    _tabs->SetArrangingTabViews({2, -1, 0});
    EXPECT_EQ(_tabs->tabToggles[0]->GetNode().GetSiblingIndex(), 2);
    EXPECT_EQ(_tabs->tabToggles[2]->GetNode().GetSiblingIndex(), 0);
}

}  // namespace
}  // namespace NavigationTest
