/*
 * Checks three widgets that show a number: a slider bar with a formatted label, a counting text
 * and a set of rating marks. The bar and the text animate over frames of 1/60 s. Their calls
 * return with the first step already applied, and the tests then step the loop until the task or
 * the count ends, looking at the values on the way as well as the final one. The rating bar is
 * checked without stepping frames; it builds its cells from a registered template once and
 * afterwards only switches the marks on or off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VorbelSDK.Runtime/Logging/Log.h"
#include "platform/core/Awaitables.h"
#include "platform/core/ThreadServices.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TemplateCatalog.h"
#include "tests/vorbel.ui.runtime/WidgetTestSupport.h"
#include "vorbel.ui.runtime/Progress/ProgressBarController.h"
#include "vorbel.ui.runtime/Progress/RatingBarController.h"
#include "vorbel.ui.runtime/Progress/TextNumberAnimation.h"

using namespace platform;
using namespace VorbelGames::UI;
using VorbelGames::Logging::Log;

namespace {

class ProgressBarTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    // The slider and the label have to exist before the controller is added, because no later call
    // hands them over.
    void SetUp() override {
        auto& node = uitest::MakeNode(*canvas, "Gauge", {0, 0}, {600, 40});
        slider = node.AddComponent<Slider>();
        label = node.CreateChild("Value")->AddComponent<Text>();
        bar = node.AddComponent<ProgressBarController>();  // takes the slider and the label itself
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }

    // Frames until the task ends, and every value the slider showed meanwhile.
    std::vector<float> RunToEnd(const Task<float>& task) {
        // The first entry is read before a frame is stepped. The cap of 120 frames, two seconds,
        // ends the wait for a task that does not complete, and the caller's check of the task then
        // fails.
        std::vector<float> seen{slider->value()};
        for (int i = 0; i < 120 && !task.IsCompleted(); ++i) {
            loop.Step();
            seen.push_back(slider->value());
        }
        return seen;
    }

    Slider* slider = nullptr;
    Text* label = nullptr;
    ProgressBarController* bar = nullptr;
};

}  // namespace

TEST_F(ProgressBarTest, EachFormatterWritesItsLabel) {
    struct Case {
        FormatterType type;
        std::string format;
        float value, max;
        std::string expected;
    };
    // The types treat fractions differently. Percent and Ratio cut them off, so 33.7 of 100 is 33%
    // and 1234.9 is 1,234. Custom rounds, with 1234.5 going up to 1,235. CustomRatio keeps the
    // fraction, as in 33.7. A maximum of 0 gives 0% instead of a division by zero.
    const std::vector<Case> cases = {
        {FormatterType::Percent, "", 33.7f, 100, "33%"},
        {FormatterType::Percent, "", 1, 3, "33%"},
        {FormatterType::Percent, "", 0, 0, "0%"},  // an empty bar
        {FormatterType::Ratio, "", 1234.9f, 5000, "1,234 / 5,000"},
        {FormatterType::Custom, "{0} pts", 1234.5f, 5000, "1,235 pts"},
        {FormatterType::Custom, "", 1234.4f, 5000, "1,234"},
        {FormatterType::CustomRatio, "{0}/{1}", 33.7f, 100, "33.7/100"},
        {FormatterType::None, "{0}!", 7, 10, "7!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ProgressBarController::FormatLabel(c.type, c.format, c.value, c.max), c.expected);
    }
    EXPECT_EQ(ProgressBarController::FormatLabel(FormatterType::None, "", 1, 2), std::nullopt);
}

TEST_F(ProgressBarTest, TheLabelFollowsTheSliderAndABadFormatterKeepsThePreviousWriter) {
    // The maximum comes before the value: 50 of 200 is 25%.
    bar->SetInitializedValue(FormatterType::Percent, 200, 50);
    EXPECT_EQ(label->text, "25%");
    // Only the slider is touched here, so the label changes because the controller follows the
    // slider's value.
    slider->SetValue(100);
    EXPECT_EQ(label->text, "50%");
    bar->ChangeDisplayFormat(FormatterType::Ratio);
    EXPECT_EQ(label->text, "100 / 200");
    bar->SetInitializedValue(FormatterType::CustomRatio, 10, 4, "{0} of {1}");
    EXPECT_EQ(label->text, "4 of 10");
    EXPECT_FALSE(bar->IsProgressCompleted());

    widget_test::LogCapture log;
    Log::SetLevel(Log::LogLevel::Error);
    bar->SetValueLabelFormat("");
    // A refused type is logged and the writer set up for CustomRatio stays in use; it picks up the
    // format that is set afterwards.
    bar->ChangeDisplayFormat(FormatterType::None);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"[E] [ProgressBarController]  : Attempts to create a delegate "
                                        "using an unacceptable FormatterType (None)"}));
    bar->SetValueLabelFormat("{0}/{1}");
    slider->SetValue(10);
    EXPECT_EQ(label->text, "10/10");  // still the ratio writer
    EXPECT_TRUE(bar->IsProgressCompleted());
}

TEST_F(ProgressBarTest, AnIncreaseAnimatesToTheClampAndReturnsTheOverflow) {
    bar->SetInitializedValue(FormatterType::Percent, 100, 80);
    // 80 + 30 is 110. The slider stops at its maximum of 100 and the task returns the 10 that did
    // not fit.
    auto task = bar->IncreaseProduction(30);
    const auto seen = RunToEnd(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 10);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(label->text, "100%");
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    // t grows by 3.5 × the frame time: about 0.3 s of 1/60 s frames.
    EXPECT_GE(seen.size(), 17u);
    // 3.5 / 60 is about 0.058 per frame, so t passes 1 at the 18th step; the bounds leave a little
    // room around that.
    EXPECT_LE(seen.size(), 20u);
}

TEST_F(ProgressBarTest, ADecreaseFromZeroWrapsToTheMaximumFirst) {
    bar->SetInitializedValue(FormatterType::Percent, 100, 0);
    // A bar at 0 has nothing to take away, so it jumps to 100 and then falls by 30. The result
    // here is the value reached, 70, not an overflow as with IncreaseProduction.
    auto task = bar->DecreaseProduction(-30);
    EXPECT_GT(slider->value(), 90);  // wrapped, then the first step
    // The jump happened inside the call, before the first recorded value, so the values must not
    // rise from here on.
    const auto seen = RunToEnd(task);
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.GetResult(), 70);
    EXPECT_EQ(slider->value(), 70);
    EXPECT_TRUE(std::is_sorted(seen.rbegin(), seen.rend()));

    // The frame-stepped variant runs faster with its speed and reports through the callback.
    float reported = -1;
    // The decrease goes on from 70, so it ends at 70 − 50 = 20. The callback holds a reference to
    // a local, which outlives the run because that ends within three frames.
    auto co = bar->coDecreaseProduction(-50, 2, [&](float r) { reported = r; });
    loop.Step(3);
    EXPECT_TRUE(co.IsCompleted());
    EXPECT_EQ(reported, 20);
    EXPECT_EQ(slider->value(), 20);
}

TEST_F(ProgressBarTest, DestroyingTheBarEndsItsAnimation) {
    bar->SetInitializedValue(FormatterType::Percent, 100, 0);
    auto task = bar->IncreaseProduction(100);
    loop.Step(3);
    // Only the controller is removed; the slider on the same node lives on. The task has to end as
    // cancelled, and 30 more frames must not move the slider.
    bar->GetNode().DestroyComponent(*bar);
    const float value = slider->value();
    loop.Step(30);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(slider->value(), value);
}

namespace {

class NumberAnimationTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    void SetUp() override {
        label = canvas->CreateChild("Score")->AddComponent<Text>();
        counter = label->GetNode().AddComponent<TextNumberAnimation>();
    }
    // The returned callback holds a reference to the vector, so the vector has to outlive the
    // count that writes to it.
    ChangeTextNumberAniEvent Record(std::vector<std::string>& into) {
        return [&into](const std::string& s) { into.push_back(s); };
    }

    Text* label = nullptr;
    TextNumberAnimation* counter = nullptr;
};

std::vector<int> Numbers(const std::vector<std::string>& texts) {
    std::vector<int> out;
    for (auto s : texts) {
        // stoi stops at the first comma and would read "1,000" as 1, so the separators are
        // removed, from a copy of the text.
        std::erase(s, ',');
        out.push_back(std::stoi(s));
    }
    return out;
}

}  // namespace

TEST_F(NumberAnimationTest, ACountStartsHalfWayAndEndsOnExactlyItsEndValue) {
    struct Case {
        int from, to;
        float seconds;
    };
    for (const Case c : {Case{0, 1000, 0.5f}, Case{0, 7, 0.33f}, Case{1000, -3, 0.25f}, Case{5, 5, 0.1f}}) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        std::vector<std::string> texts;
        counter->PlayNumberAnimation(Record(texts), c.from, c.to, "{0:N0}", c.seconds);
        ASSERT_FALSE(texts.empty());
        // Integer division cuts towards zero: 0 to 7 starts at 3, and 1000 to −3 starts at 1000 −
        // 501 = 499.
        EXPECT_EQ(Numbers(texts).front(), c.from + (c.to - c.from) / 2);  // at once
        // texts lives only for this pass of the loop, so the count has to finish before the next
        // case starts.
        ASSERT_TRUE(loop.RunUntil([&] { return !counter->IsPlaying(); }, 120));
        const auto n = Numbers(texts);
        EXPECT_EQ(n.back(), c.to);
        if (c.to >= c.from)
            EXPECT_TRUE(std::is_sorted(n.begin(), n.end()));
        else
            EXPECT_TRUE(std::is_sorted(n.rbegin(), n.rend()));
        // Nothing but the end value shows the end value.
        EXPECT_EQ(std::count(n.begin(), n.end(), c.to), c.from == c.to ? static_cast<long>(n.size()) : 1);
    }
}

TEST_F(NumberAnimationTest, ANewCountStopsTheRunningOneAndAnInactiveLabelJumpsToTheEnd) {
    std::vector<std::string> first, second;
    counter->PlayNumberAnimation(Record(first), 0, 1000, "{0}", 1.0f);
    loop.Step(10);
    const size_t written = first.size();
    counter->PlayNumberAnimation(Record(second), 0, 10, "{0} pts", 0.2f);
    // The first count had 50 frames left, so if it were still running, these 60 would add entries
    // to first.
    loop.Step(60);
    EXPECT_EQ(first.size(), written);
    EXPECT_EQ(second.front(), "5 pts");
    EXPECT_EQ(second.back(), "10 pts");

    std::vector<std::string> hidden;
    // An inactive label gets the end value within the call and nothing in between; no frame is
    // stepped before the check.
    label->GetNode().SetActive(false);
    counter->PlayNumberAnimation(Record(hidden), 0, 250, "{0}", 1.0f);
    EXPECT_EQ(hidden, (std::vector<std::string>{"250"}));
}

TEST_F(NumberAnimationTest, TheLabelConveniencesAddTheCounterAndCanBeAwaited) {
    auto* plain = canvas->CreateChild("Best")->AddComponent<Text>();
    NumberTextExtension::PlayNumberAnimation(*plain, 0, 12345, "{0:N0}", 0.3f);
    EXPECT_NE(plain->GetNode().GetComponent<TextNumberAnimation>(), nullptr);
    // 12345 / 2 is 6172 in integers: the half-way start is on the label as soon as the call
    // returns.
    EXPECT_EQ(plain->text, "6,172");
    bool done = false;
    // The closure holds the references the coroutine uses. It is kept in a named variable because
    // a temporary lambda would be gone while the coroutine is still waiting.
    auto waiter = [&]() -> Task<void> {
        // This label already has a counter from SetUp, whereas plain received its own through the
        // call above.
        auto count = NumberTextExtension::WaitPlayNumberAnimation(*label, 0, 99, "{0}", 0.2f);
        co_await count;
        done = true;
    };
    auto task = waiter();
    ASSERT_TRUE(loop.RunUntil([&] { return done; }, 60));
    EXPECT_EQ(label->text, "99");
    // The wait ends with the 0.2 s count on label; these 30 frames bring the 0.3 s count on plain
    // to its end.
    loop.Step(30);
    EXPECT_EQ(plain->text, "12,345");
}

namespace {

class RatingBarTest : public ::testing::Test, public widget_test::WidgetFixture {
protected:
    void SetUp() override {
        // The cell comes with a scale of 2, an offset of 40 and its check mark one level down,
        // under Frame. The bar has to reset the first two and find the mark by name below the
        // cell's direct children.
        TemplateCatalog::Register("Ui/StarCell", [] {
            auto cell = Node::Create("StarCell");
            cell->Transform().localScale = {2, 2, 1};
            cell->Transform().anchoredPosition = {40, 40};
            cell->AddComponent<LayoutElement>();
            cell->CreateChild("Frame")->CreateChild("Check");
            return cell;
        });
        bar = canvas->CreateChild("Rating")->AddComponent<RatingBarController>();
        // Both names are set before a test calls SetValue or Init, which build the cells from
        // them.
        bar->_cellTemplate = "Ui/StarCell";
        bar->_checkMarkName = "Check";
    }
    void TearDown() override { platform::ThreadServices::ResetAll(); }

    // One flag per check mark, in order. The marks are held weakly, so each is locked for the
    // read; the cells themselves are children of the bar's node.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (const auto& m : bar->CheckMarks()) out.push_back(m.lock()->activeSelf());
        return out;
    }

    RatingBarController* bar = nullptr;
};

}  // namespace

TEST_F(RatingBarTest, SetValueShowsTheFirstCheckMarks) {
    // Set before the first SetValue, the call that builds the five cells and gives their layout
    // elements this size.
    bar->cellSize = {48, 50};
    bar->SetValue(3);
    ASSERT_EQ(bar->GetNode().ChildCount(), 5u);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false}));
    auto cell = bar->Cells()[0].lock();
    EXPECT_EQ(cell->Transform().localScale, (Vector3{1, 1, 1}));
    EXPECT_EQ(cell->Transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(cell->GetComponent<LayoutElement>()->preferredWidth, 48);
    EXPECT_EQ(cell->GetComponent<LayoutElement>()->preferredHeight, 50);
    bar->SetValue(0);
    EXPECT_EQ(Shown(), (std::vector<bool>(5, false)));
    bar->SetValue(5);
    EXPECT_EQ(Shown(), (std::vector<bool>(5, true)));
    EXPECT_EQ(bar->GetNode().ChildCount(), 5u);  // built once
    // With five cells the valid values are 0 to 5; the nearest value on either side is refused.
    EXPECT_THROW(bar->SetValue(6), std::out_of_range);
    EXPECT_THROW(bar->SetValue(-1), std::out_of_range);
}

TEST_F(RatingBarTest, ACellWithoutItsCheckMarkIsATemplateError) {
    // The template's only mark is named Check, so the search for Tick finds nothing and Init
    // throws instead of leaving a cell without a mark.
    bar->_checkMarkName = "Tick";
    EXPECT_THROW(bar->Init(), std::runtime_error);
}
