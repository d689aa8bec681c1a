// Layout and hit test of a 500-node view tree: a root canvas with a 75-cell grid board (number
// text in each cell), two card panels of 25 cells under canvas groups, a feed row and an overlay
// canvas: roughly the game view's shape.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HitTargets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

using namespace platform;

namespace {

size_t CountNodes(const Node& n) {
    size_t count = 1;
    for (const auto& c : n.Children()) count += CountNodes(*c);
    return count;
}

struct GameViewTree {
    NodePtr root, overlay;

    GameViewTree() {
        root = Node::Create("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        auto bg = root->CreateChild("Background");
        bg->Transform().Stretch();
        bg->AddComponent<Image>();

        auto board = root->CreateChild("GeneratedNumbers");
        board->Transform().anchoredPosition = {0, 700};
        board->Transform().sizeDelta = {1000, 400};
        auto* grid = board->AddComponent<GridLayoutGroup>();
        grid->cellSize = {60, 60};
        grid->spacing = {4, 4};
        grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        grid->constraintCount = 15;
        for (int i = 0; i < 75; ++i) {
            auto cell = board->CreateChild("Number" + std::to_string(i));
            cell->AddComponent<Image>();
            auto label = cell->CreateChild("Text");
            label->Transform().Stretch();
            label->AddComponent<Text>()->text = std::to_string(i + 1);
            label->GetComponent<Text>()->raycastTarget = false;
        }
        for (int card = 0; card < 2; ++card) {
            auto panel = root->CreateChild("Card" + std::to_string(card));
            panel->Transform().anchoredPosition = {card == 0 ? -270.0f : 270.0f, -200};
            panel->Transform().sizeDelta = {520, 520};
            panel->AddComponent<CanvasGroup>();
            auto* cells = panel->AddComponent<GridLayoutGroup>();
            cells->cellSize = {100, 100};
            cells->spacing = {4, 4};
            cells->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            cells->constraintCount = 5;
            for (int i = 0; i < 25; ++i) {
                auto cell = panel->CreateChild("Cell" + std::to_string(i));
                cell->AddComponent<Image>();
                cell->AddComponent<Button>();
                cell->Transform().localEulerAngles.z = static_cast<float>(i % 3);
                auto target = cell->CreateChild("Image_ItemCannonTarget");
                target->Transform().Stretch();
                target->AddComponent<Image>()->color = Color::clear();
                for (const char* part : {"Text_Number", "Marked", "Star", "Bingo"}) {
                    auto p = cell->CreateChild(part);
                    p->Transform().Stretch();
                    if (std::string(part) == "Text_Number")
                        p->AddComponent<Text>()->text = "42";
                    else
                        p->AddComponent<Image>()->raycastTarget = false;
                    p->SetActive(std::string(part) == "Text_Number");
                }
            }
        }
        auto row = root->CreateChild("BallRow");
        row->Transform().anchoredPosition = {300, 500};
        for (int i = 0; i < 6; ++i) {
            auto ball = row->CreateChild("BingoBall");
            ball->Transform().anchoredPosition = {-130.0f - 112.0f * static_cast<float>(i), 0};
            ball->Transform().localScale = {1.2f, 1.2f, 1};
            ball->AddComponent<Image>();
            ball->CreateChild("Text_Number")->AddComponent<Text>()->text = "B12";
        }
        while (CountNodes(*root) < 490)
            root->CreateChild("Filler")->AddComponent<Image>()->raycastTarget = false;

        overlay = Node::Create("Popups");
        overlay->AddComponent<Canvas>()->sortingOrder = 10;
        auto blocker = overlay->CreateChild("TouchBlocker");
        blocker->Transform().Stretch();
        blocker->AddComponent<Image>();
        blocker->AddComponent<CanvasGroup>()->blocksRaycasts = false;
        while (CountNodes(*root) + CountNodes(*overlay) < 500) overlay->CreateChild("Filler");
    }
    size_t Size() const { return CountNodes(*root) + CountNodes(*overlay); }
};

// The layout pass when a card's canvas group has just changed its say on interaction: every
// selectable is evaluated against its groups (on other frames the pass skips that).
void BM_LayoutPassAfterAGroupChange(benchmark::State& state) {
    GameViewTree tree;
    UiSystem::RunLayoutPass();
    auto* group = tree.root->Find("Card0")->GetComponent<CanvasGroup>();
    for (auto _ : state) {
        group->interactable = !group->interactable;
        UiSystem::RunLayoutPass();
    }
    state.counters["selectables"] = static_cast<double>(Selectable::allSelectables().size());
}
BENCHMARK(BM_LayoutPassAfterAGroupChange);

// What a driver asks of a cell's part to tap it, and what pool spawns do to place one: its rect,
// its world matrix and its local position through its parents.
void BM_WorldQueriesOfADeepNode(benchmark::State& state) {
    GameViewTree tree;
    UiSystem::RunLayoutPass();
    Node& part = *tree.root->Find("Card1/Cell12/Image_ItemCannonTarget");
    for (auto _ : state) {
        benchmark::DoNotOptimize(part.Transform().rect());
        benchmark::DoNotOptimize(part.Transform().LocalToWorldMatrix());
        part.Transform().SetLocalPosition({0, 0, 0});
    }
}
BENCHMARK(BM_WorldQueriesOfADeepNode);

// A point over a card cell: the hit goes through the cell's target image, the cell and the background.
const Vector2 kCellPoint{540 - 270 - 104, 960 - 200 + 104};

void BM_LayoutPass(benchmark::State& state) {
    GameViewTree tree;
    UiSystem::RunLayoutPass();
    for (auto _ : state) UiSystem::RunLayoutPass();
    state.counters["nodes"] = static_cast<double>(tree.Size());
}
BENCHMARK(BM_LayoutPass);

void BM_CollectDrawList(benchmark::State& state) {
    GameViewTree tree;
    UiSystem::RunLayoutPass();
    std::vector<DrawItem> items;
    for (auto _ : state) {
        DrawList::Collect(items);
        benchmark::DoNotOptimize(items.data());
    }
    state.counters["graphics"] = static_cast<double>(items.size());
}
BENCHMARK(BM_CollectDrawList);

void BM_HitTest(benchmark::State& state) {
    GameViewTree tree;
    UiSystem::RunLayoutPass();
    EventSystem events;
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        events.RaycastAll(kCellPoint, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_HitTest);

// The event system's own hit test: the kept table of the tree's shape, on a tree that keeps its
// shape (/0), on one where a pooled effect (an image with two images below it) is spawned and
// parked again before every query (/1: the table is patched), and on one whose canvas's sorting
// order changes before every query (/2: the table is built each time).
void BM_FirstHit(benchmark::State& state) {
    GameViewTree tree;
    auto pool = Node::Create("Pool");  // out of every canvas, as the game's pools
    auto effect = pool->CreateChild("Effect");
    effect->AddComponent<Image>();
    effect->CreateChild("Spark")->AddComponent<Image>();
    effect->CreateChild("Glint")->AddComponent<Image>();
    effect->SetActive(false);
    Node& anchor = *tree.root->GetChild(1);
    UiSystem::RunLayoutPass();
    HitTargets targets;
    Canvas& canvas = *tree.root->GetComponent<Canvas>();
    for (auto _ : state) {
        if (state.range(0) == 1) {
            const bool spawned = effect->activeSelf();
            effect->SetActive(false);
            effect->SetParent(spawned ? pool.get() : &anchor);
            effect->SetActive(!spawned);
        } else if (state.range(0) == 2) {
            canvas.sortingOrder = canvas.sortingOrder == 0 ? 1 : 0;
        }
        benchmark::DoNotOptimize(targets.FirstHit(kCellPoint));
    }
    state.counters["builds"] = static_cast<double>(targets.Builds());
    state.counters["patches"] = static_cast<double>(targets.Patches());
}
BENCHMARK(BM_FirstHit)->Arg(0)->Arg(1)->Arg(2);

// What a frame with one tap costs: the layout pass, then a press and a release through the event
// system (each hit-tests the tree).
void BM_LayoutAndTap(benchmark::State& state) {
    GameViewTree tree;
    EventSystem events;
    for (auto _ : state) {
        UiSystem::RunLayoutPass();
        events.PointerDown(0, kCellPoint);
        events.PointerUp(0, kCellPoint);
    }
}
BENCHMARK(BM_LayoutAndTap);

}  // namespace
