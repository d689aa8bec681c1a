/*
 * Builds the demo's content in code: four page templates, two popup templates and a scene that
 * opens on Home. RegisterShowcaseViews only stores factories; the nodes are made later, when a
 * template or the scene is asked for. Place, Fill and Label are the shared building blocks, and
 * the Tabs page gets its tab view and toast through RegisterPage's extra callback. In each popup,
 * sheet and toast the effector is added before the component that uses it.
 */
#include "vorbel.navigation.runtime/Showcase/ShowcaseViews.h"

#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateCatalog.h"
#include "platform/ui/Text.h"
#include "vorbel.navigation.runtime/PageController.h"
#include "vorbel.navigation.runtime/PopupController.h"
#include "vorbel.navigation.runtime/SceneController.h"
#include "vorbel.navigation.runtime/TabViewController.h"
#include "vorbel.navigation.runtime/ToastMessageController.h"
#include "vorbel.navigation.runtime/ViewControllerEffector.h"
#include "vorbel.ui.runtime/Toggle/VXToggle.h"

namespace VorbelGames::Navigation::Showcase {

using platform::Color;
using platform::Node;

namespace {

// Places a node by its centre, measured from the parent's top-left corner (y down).
Node& Place(Node& node, float x, float y, float w, float h) {
    // Anchors at (0, 1) mean the top-left corner with y up, hence the minus sign below. A label at
    // (540, 250) on a 1080-wide page is centred across it, 250 below the top edge.
    auto& t = node.Transform();
    t.anchorMin = t.anchorMax = {0, 1};
    t.pivot = {0.5f, 0.5f};
    t.anchoredPosition = {x, -y};
    t.sizeDelta = {w, h};
    return node;
}

platform::Image& Fill(Node& node, Color color, const std::string& sprite = "") {
    auto* image = node.AddComponent<platform::Image>();
    image->color = color;
    image->sprite = sprite;
    return *image;
}

platform::Text& Label(Node& parent, const std::string& text, float x, float y, float w, float h, int size,
                      Color color = Color::white(), platform::FontStyle style = platform::FontStyle::Normal) {
    // The text gets a child node of its own, so a node that already carries an image can be
    // labelled, and more than once.
    Node& node = Place(*parent.CreateChild("Label"), x, y, w, h);
    auto* label = node.AddComponent<platform::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = platform::TextAnchor::MiddleCenter;
    label->color = color;
    label->fontStyle = style;
    return *label;
}

// Views that pick up the effector their template put on their node.
template <typename Base>
class Effected : public Base {
protected:
    // The effector is looked up on the view's own node, so it has to be there by the time Awake
    // runs; the templates here add it before the view component.
    void Awake() override {
        Base::Awake();
        this->SetEffector(this->template GetComponent<ViewControllerEffector>());
    }
};
class ShowcasePopup : public Effected<PopupController> {};
class ShowcaseSheet : public Effected<TabSheetController> {};

class ShowcaseScene : public SceneController {
public:
    // The root view is spawned by name, so "Home" must match a template registered in
    // RegisterShowcaseViews.
    std::optional<Configuration> GetRootViewConfiguration() override {
        return Configuration::Builder().SetName("Home", true).SetLayer(ContentLayer::Page).Build();
    }
};

void RegisterPage(const std::string& name, Color color, const std::string& body,
                  void (*extra)(Node&) = nullptr) {
    // The capture copies the strings, colour and callback, because the factory runs after this
    // call has returned; references would point at the caller's dead temporaries.
    platform::TemplateCatalog::Register(name, [=] {
        auto page = Node::Create(name);
        auto background = page->CreateChild("Background");
        background->Transform().Stretch();
        Fill(*background, color);
        Label(*page, "Page · " + name, 540, 250, 1000, 110, 72, Color::white(), platform::FontStyle::Bold);
        Label(*page, body, 540, 380, 960, 120, 36, Color::FromRgb(0xECEFF1));
        if (extra) extra(*page);
        // Added after the "Background" child, so that the controller's Awake can find it whenever
        // it runs.
        page->AddComponent<PageController>();
        return page;
    });
}

void RegisterPopup(const std::string& name, const std::string& title, const std::string& body,
                   const std::string& button) {
    platform::TemplateCatalog::Register(name, [=] {
        auto popup = Node::Create(name);
        auto* group = popup->AddComponent<platform::CanvasGroup>();
        auto dim = popup->CreateChild("Dim");
        dim->Transform().Stretch();
        Fill(*dim, Color{0, 0, 0, 0.55f});
        // The panel's children are placed in its own 860 x 620 space, where x = 430 is the middle.
        // In the same way the OK label's (180, 60) is the centre of the 360 x 120 button.
        Node& panel = Place(*popup->CreateChild("Panel"), 540, 1050, 860, 620);
        Fill(panel, Color::white(), "Ui/Common/panel");
        Label(panel, "Popup · " + title, 430, 110, 800, 90, 52, Color::FromRgb(0x37474F),
              platform::FontStyle::Bold);
        Label(panel, body, 430, 300, 760, 220, 36, Color::FromRgb(0x455A64));
        Node& ok = Place(*panel.CreateChild("Btn_Ok"), 430, 520, 360, 120);
        // The argument is the sprite's suffix: "green" gives Ui/Common/btn_green.
        Fill(ok, Color::white(), "Ui/Common/btn_" + button);
        Label(ok, "OK", 180, 60, 300, 100, 44, Color::white(), platform::FontStyle::Bold);
        // The group sits on the popup's root node, so what the effector does to it covers the
        // dimming and the panel together.
        popup->AddComponent<ViewControllerEffector>(group);
        popup->AddComponent<ShowcasePopup>();
        return popup;
    });
}

// Indexes start at 0 and titles at 1: index 2 makes the node "Sheet2" with the title "Sheet 3".
Node& MakeSheet(Node& parent, int index, Color color, const std::vector<std::string>& lines) {
    Node& sheet = Place(*parent.CreateChild("Sheet" + std::to_string(index)), 540, 1090, 960, 1000);
    auto* group = sheet.AddComponent<platform::CanvasGroup>();
    Fill(sheet, color, "Ui/Common/rounded");
    Label(sheet, "Sheet " + std::to_string(index + 1), 480, 110, 900, 100, 64, Color::white(),
          platform::FontStyle::Bold);
    // Lines are 110 apart, so three of them land at y = 260, 370 and 480.
    for (size_t i = 0; i < lines.size(); ++i)
        Label(sheet, lines[i], 480, 260 + 110 * static_cast<float>(i), 880, 90, 40, Color::white());
    auto* effector = sheet.AddComponent<ViewControllerEffector>(group);
    effector->style = ViewControllerEffector::Style::LocalMoveFrom;
    // Place stored this sheet's centre as (540, -1090) with y up; by the same measure -1130 lies
    // 40 units lower.
    effector->localMoveValue = {540, -1130, 0};
    sheet.AddComponent<ShowcaseSheet>();
    return sheet;
}

VorbelGames::UI::VXToggle* MakeTab(Node& row, VorbelGames::UI::VXToggleGroup& group, int index) {
    // Centres fall at x = 180, 500 and 820; with a width of 300 that leaves 20 between
    // neighbouring tabs.
    Node& tab = Place(*row.CreateChild("Tab" + std::to_string(index)), 180 + 320 * static_cast<float>(index),
                      70, 300, 120);
    Fill(tab, Color::white(), "Ui/Common/btn_gray");
    auto on = tab.CreateChild("On");
    on->Transform().Stretch();
    Fill(*on, Color::white(), "Ui/Common/btn_blue");
    // Only the blue face belongs to this group. The grey base and the label hang on the tab
    // itself, so changes the toggle makes to the group leave them as they are.
    auto* onGroup = on->AddComponent<platform::CanvasGroup>();
    Label(tab, "Tab " + std::to_string(index + 1), 150, 60, 280, 100, 44, Color::white(),
          platform::FontStyle::Bold);
    auto* toggle = tab.AddComponent<VorbelGames::UI::VXToggle>();
    toggle->onGroup = platform::WeakOf(onGroup);
    toggle->SetGroup(&group);
    return toggle;
}

void BuildTabsAndToast(Node& page) {
    auto tabView = page.CreateChild("TabView");
    tabView->Transform().Stretch();
    Node& row = Place(*tabView->CreateChild("Tabs"), 540, 500, 960, 140);
    auto* group = row.AddComponent<VorbelGames::UI::VXToggleGroup>();
    std::vector<VorbelGames::UI::VXToggle*> toggles;
    // Toggles and sheets are filled in the same index order, so that the third tab goes with the
    // third sheet.
    for (int i = 0; i < 3; ++i) toggles.push_back(MakeTab(row, *group, i));
    std::vector<TabSheetController*> sheets;
    const Color colors[] = {Color::FromRgb(0x00897B), Color::FromRgb(0x5E35B1), Color::FromRgb(0xEF6C00)};
    const std::vector<std::string> texts[] = {
        {"Daily missions", "Play 3 matches", "Score 50,000 points"},
        {"Weekly ranking", "You are #12", "Top 10 win a badge"},
        {"Settings", "Sound: on", "Vibration: off"},
    };
    for (int i = 0; i < 3; ++i)
        sheets.push_back(MakeSheet(*tabView, i, colors[i], texts[i]).GetComponent<ShowcaseSheet>());
    // Added last because its constructor takes both finished lists; the closing 0 is an index like
    // those used above.
    tabView->AddComponent<TabViewController>(TabViewStyle::MultipleSheet, toggles, sheets, 0);

    Node& toast = Place(*page.CreateChild("Toast"), 540, 1700, 900, 140);
    auto* toastGroup = toast.AddComponent<platform::CanvasGroup>();
    auto& bg = Fill(toast, Color{0.1f, 0.1f, 0.12f, 0.9f}, "Ui/Common/rounded");
    auto& text = Label(toast, "", 450, 70, 860, 120, 38, Color::white());
    auto* effector = toast.AddComponent<ViewControllerEffector>(toastGroup);
    effector->style = ViewControllerEffector::Style::Roll;
    // The effector, background and text passed as pointers belong to the toast's node or its
    // child, so they share its lifetime.
    toast.AddComponent<ToastMessageController>(effector, &bg, &text);
    toast.AddComponent<ToastMessageHelper>();
}

}  // namespace

// The demo script refers to these views by the same strings, so a name changed here must change
// there too.
void RegisterShowcaseViews() {
    RegisterPage("Home", Color::FromRgb(0x1565C0), "The scene's root branch");
    RegisterPage("Shop", Color::FromRgb(0x2E7D32), "A branch of its own; Home is kept, hidden");
    RegisterPage("Event", Color::FromRgb(0xAD1457), "Another branch; Shop is kept with its popup");
    RegisterPage("Tabs", Color::FromRgb(0x263238), "A tab view with three sheets", &BuildTabsAndToast);
    RegisterPopup("ShopPopup", "Shop", "A leaf of the Shop branch.\nIt comes back when Shop resumes.",
                  "green");
    RegisterPopup("EventPopup", "Event", "A leaf of the Event branch.", "red");
    // The scene's single root node carries the controller that tells the navigator to open Home
    // first.
    platform::SceneManager::RegisterScene(SHOWCASE_SCENE, [](platform::Scene& scene) {
        auto root = Node::Create(SHOWCASE_SCENE);
        root->AddComponent<ShowcaseScene>();
        scene.AddRootNode(root);
    });
}

}  // namespace VorbelGames::Navigation::Showcase
