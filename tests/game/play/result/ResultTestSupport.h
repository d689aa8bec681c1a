/*
 * Drives the result panel through whole matches and keeps what it asks of its host, view, observer
 * and sounds for tests to read. A test calls BeginMatch, which starts a lobby match and
 * initializes the panel, then ShowResult, which puts a score in the fake host and has the panel
 * show it. The run helpers then step the shared loop, so count-ups, delays and countdowns play out
 * in game time. The panel keeps pointers or references to these fakes, so they live beside it in
 * one fixture.
 */
#pragma once
// The result panel between a recording host and view, on the match-flow test bed: the real
// match flow controller, the tournament lobby with its fault injection and a loopback server.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/play/result/InGame_PopupResult.h"
#include "game/play/result/InGame_ResultHost.h"
#include "game/play/result/InGame_ResultObserver.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/audio/SoundCatalogue.h"
#include "platform/core/ThreadServices.h"
#include "tests/game/match/MatchTestSupport.h"

namespace resulttest {

class FakeHost final : public InGame_ResultHost {
public:
    FinalScore score;
    // Starts true, so a test can tell that the panel really switched it off; cheatActive in the
    // view does the same.
    bool timeWarning = true;
    int despawns = 0;
    int blackCovers = 0;
    FinalScore ComputeFinalScore() const override { return score; }
    void SetTimeWarning(bool on) override { timeWarning = on; }
    void DespawnBallsAndBoard() override { ++despawns; }
    void ShowBlackCover() override { ++blackCovers; }
};

class FakeRecordView final : public Result_BestRecordView {
public:
    bool newActive = false, bestBackground = false;
    int newAniPlays = 0;
    Game_Enum::eBestRecordType title = Game_Enum::eBestRecordType::Daily;
    std::string text;
    void SetNewAniActive(bool active) override { newActive = active; }
    void PlayNewAni() override { ++newAniPlays; }
    void SetBestBackground(bool best) override { bestBackground = best; }
    void ShowTitle(Game_Enum::eBestRecordType type) override { title = type; }
    void SetScoreText(const std::string& t) override { text = t; }
};

class FakeView final : public InGame_PopupResultView {
public:
    bool active = false, cheatActive = true;
    int showAnis = 0, scoreListAnis = 0, buttonRewinds = 0, buttonPlays = 0;
    // Starts outside the 0 to 1 fill range, so a bar that was never set can't pass for an empty
    // one.
    float bar = -1;
    std::map<InGame_ResultLine, std::string> texts;
    std::array<FakeRecordView, 3> records;
    std::function<void()> onScoreList;  // runs inside ReplayScoreListAni

    void SetPanelActive(bool a) override { active = a; }
    void ReplayShowAni() override { ++showAnis; }
    void SetCheatActive(bool a) override { cheatActive = a; }
    void ReplayScoreListAni() override {
        ++scoreListAnis;
        // Runs after the count goes up and still inside the panel's own call, so a test can end
        // the score lines at once by calling back into the panel from here.
        if (onScoreList) onScoreList();
    }
    void SetLineText(InGame_ResultLine line, const std::string& t) override { texts[line] = t; }
    void SetSubmitTimeBar(float fill) override { bar = fill; }
    void RewindSubmitButtonAni() override { ++buttonRewinds; }
    void PlaySubmitButtonAni() override { ++buttonPlays; }
    Result_BestRecordView* BestRecordView(Game_Enum::eBestRecordType type) override {
        // The enum value is the index, with Daily at 0, and must stay below 3 because nothing
        // checks it. The pointer leads into this view, so it is good only as long as the view
        // lives.
        return &records[static_cast<size_t>(type)];
    }
};

struct ObservedEvent {
    std::string kind;  // "submit", "fallback", "return"
    // Stays 0 for fallback and return events, which carry no attempt number.
    int32_t attempt = 0;
    bool flag = false;  // ok, or tapped
    double gameTime = 0;
};

class RecordingObserver final : public InGame_ResultObserver {
public:
    explicit RecordingObserver(platform::MainLoop& loop) : _loop(loop) {}
    std::vector<ObservedEvent> events;
    void OnSubmit(int32_t attempt, bool ok) override { events.push_back({"submit", attempt, ok, Now()}); }
    void OnFallback() override { events.push_back({"fallback", 0, false, Now()}); }
    void OnReturn(bool tapped) override { events.push_back({"return", 0, tapped, Now()}); }
    size_t Count(const std::string& kind) const {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise, so a kind that never occurred gives
        // 0.
        for (const auto& e : events) n += e.kind == kind;
        return n;
    }

private:
    double Now() const { return _loop.GetTime().time; }
    platform::MainLoop& _loop;
};

// The authored sound set on a silent backend, to see which sounds start.
class SoundRecorder {
public:
    SoundRecorder() {
        // Static, so the sound folder is loaded once per process and shared by the recorders of
        // later tests.
        static const auto loaded = platform::SoundCatalogue::LoadFolder(BINGO_SOURCE_DIR "/assets/sounds");
        auto backend = std::make_unique<platform::NullAudioBackend>([] { return 0.0; });
        // The raw pointer is taken before the move, since the mixer owns the backend afterwards.
        // It may be used only while that mixer is installed.
        _backend = backend.get();
        platform::Audio::Install(
            std::make_unique<platform::AudioMixer>(loaded.catalogue, std::move(backend)));
    }
    ~SoundRecorder() { platform::ThreadServices::ResetAll(); }
    size_t Started(const std::string& name) const {
        size_t n = 0;
        for (const auto& e : _backend->Events())
            n += e.kind == platform::AudioEvent::Kind::Start && e.name == name;
        return n;
    }

private:
    platform::NullAudioBackend* _backend = nullptr;
};

struct ResultFixture : matchtest::MatchFixture {
    // Declared before the panel and so destroyed after it: a panel that goes away with its record
    // check pending still stores its bests, which must happen before this destructor resets the
    // thread's services.
    SoundRecorder sounds;
    FakeHost host;
    FakeView view;
    RecordingObserver observer{loop.Loop()};
    InGame_PopupResult panel{loop.Loop()};

    ResultFixture() {
        panel.SetView(&view);
        panel.SetObserver(&observer);
    }

    // A launched lobby, a match begun through the controller, and the panel set up for it.
    void BeginMatch(std::map<std::string, std::string> params = {}) {
        // Launches only the first time, so one test can play several matches in the same lobby.
        if (!Lobby().IsLaunched()) Launch();
        platform::tournament::MatchSetup setup;
        setup.gameParams = std::move(params);
        Lobby().StartMatch(setup);
        // Follows StartMatch so that the panel is set up on the new match's data, with the bests
        // loaded for it.
        panel.Init(host, TQ_DataManager::Instance());
    }
    // A match whose result shows `total` (all of it as speed points, seconds played given).
    void ShowResult(int32_t total, int32_t playTime = 90) {
        // Clearing the score first drops the lines of an earlier result. Speed, sum and total then
        // agree, so 100 shows as 100 speed points with no penalty. The score must be in place
        // before SetResult, and a second call within the same match is ignored by the panel.
        host.score = FinalScore{};
        host.score.speed = total;
        host.score.sum = total;
        host.score.total = total;
        host.score.playTime = playTime;
        panel.SetResult(false);
    }
    void SetFaults(int failFirst) { Lobby().SetSubmitFaults({failFirst, 0.0, 0}); }
    double GameTime() { return loop.Loop().GetTime().time; }
    // Steps frames until `seconds` more of game time have passed.
    void RunGameSeconds(double seconds) {
        // Whole frames are stepped, so the run may end up to one frame late. Game time has to be
        // advancing, or the loop never ends.
        const double until = GameTime() + seconds;
        while (GameTime() < until) loop.Step();
    }
    bool RunUntilGame(const std::function<bool()>& done, double seconds) {
        const double until = GameTime() + seconds;
        // The condition is tested before the clock, so one that already holds returns true without
        // a step, and one met by the very last frame still counts.
        while (!done()) {
            if (GameTime() >= until) return false;
            loop.Step();
        }
        return true;
    }
};

}  // namespace resulttest
