#pragma once
// A small offscreen screen with a root canvas, the renderer stack over it, and pixel helpers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/core/ThreadServices.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

namespace render_test {

// Tests never open a real display or sound device, whatever the environment holds.
inline const bool DUMMY_SDL_DRIVERS = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return true;
}();

using namespace platform;
using namespace platform::render;

// Lines written to the platform log while it lives.
struct CapturedLog {
    std::vector<std::pair<LogType, std::string>> lines;
    LogSink previous;
    CapturedLog() {
        previous = PlatformLog::SetSink(
            [this](LogType t, std::string_view l) { lines.emplace_back(t, std::string(l)); });
    }
    ~CapturedLog() { PlatformLog::SetSink(previous); }
    int Count(const std::string& needle) const {
        int n = 0;
        for (const auto& [type, line] : lines) n += line.find(needle) != std::string::npos ? 1 : 0;
        return n;
    }
};

inline FontLibrary& SharedFonts() {
    static thread_local FontLibrary fonts;
    return fonts;
}

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int SIZE = 200;

    RenderFixture()
        : registry(&SharedFonts(), {}), renderer(SIZE, SIZE), ui(renderer, registry, &SharedFonts()) {
        Screen::SetSize(SIZE, SIZE);
        root = Node::Create("Root");
        root->AddComponent<Canvas>();
    }
    ~RenderFixture() override {
        root->DestroyImmediate();
        platform::ThreadServices::ResetAll();
    }

    // A node placed by its bottom-left corner in screen pixels (y up), pivot at its centre.
    Node& Add(Node& parent, float x, float y, float w, float h) {
        Node& node = *parent.CreateChild("N");
        auto& t = node.Transform();
        t.anchorMin = t.anchorMax = {0, 0};
        t.pivot = {0.5f, 0.5f};
        t.anchoredPosition = {x + w / 2, y + h / 2};
        t.sizeDelta = {w, h};
        return node;
    }
    Image& AddImage(Node& parent, float x, float y, float w, float h, Color color,
                    const std::string& sprite = "") {
        Image* image = Add(parent, x, y, w, h).AddComponent<Image>();
        image->color = color;
        image->sprite = sprite;
        return *image;
    }

    PixelImage Render(Color clear = Color::black()) {
        ui.RenderFrame(clear);
        return *renderer.ReadPixels();
    }
    // Pixel at screen coordinates with y up, as the node tree places things.
    static Rgba8 At(const PixelImage& image, int x, int yUp) { return image.At(x, image.Height() - 1 - yUp); }

    SpriteRegistry registry;
    OffscreenRenderer renderer;
    UiRenderer ui;
    NodePtr root;
};

// A second renderer that draws every frame whole over the same tree, to hold partial redraws to.
class WholeFrameFixture : public RenderFixture {
protected:
    WholeFrameFixture() { whole.SetPartialRedraw(false); }

    struct Change {
        const char* what;
        std::function<void()> make;
    };
    // After each change the partial frame's pixels are the whole frame's; with `small`, each
    // change redraws less than half the screen.
    void ExpectEachChangeRedrawnAsWhole(const std::vector<Change>& changes, bool small) {
        ui.DrawIfChanged();
        whole.RenderFrame();
        ASSERT_EQ(*renderer.ReadPixels(), *wholeRenderer.ReadPixels());
        for (const Change& c : changes) {
            SCOPED_TRACE(c.what);
            c.make();
            ASSERT_TRUE(ui.DrawIfChanged());
            whole.RenderFrame();
            if (small) {
                EXPECT_TRUE(ui.LastFrame().partial) << "a small change redraws part of the screen";
                EXPECT_LT(ui.LastFrame().pixels, SIZE * SIZE / 2);
            }
            EXPECT_TRUE(*renderer.ReadPixels() == *wholeRenderer.ReadPixels());
        }
    }

    OffscreenRenderer wholeRenderer{SIZE, SIZE};
    UiRenderer whole{wholeRenderer, registry, &SharedFonts()};
};

inline bool IsColor(Rgba8 p, int r, int g, int b, int tolerance = 2) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// The pixels of `image` for which `pick` holds.
inline int CountPixels(const PixelImage& image, const std::function<bool(Rgba8)>& pick) {
    int n = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) n += pick(image.At(x, y)) ? 1 : 0;
    return n;
}

}  // namespace render_test
