/*
 * Stands in for the game around the bingo cards, so that card rules run without a scene or real
 * time. Cards call it for status, bonuses, scoring and effects; score calls also change the
 * thread's shared match data, while the rest change only fields here. Delayed work runs only when
 * a test calls Advance or RunAll.
 */
#pragma once
// A host for card tests: the status is set by the test, delays wait in a queue on a clock the
// test advances, and every call out is recorded.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/rules/InGame_BingoCardHost.h"
#include "game/rules/TQ_DataManager.h"
#include "game/rules/TQ_Score.h"

class FakeCardHost : public InGame_BingoCardHost {
public:
    TQ::eInGameStatus status = TQ::eInGameStatus::Play;
    SpeedBonus nextBonus{};  // what the ball feed answers for the next correct mark
    bool cannonAiming = false;
    int freeMarks = 0;
    int gameClearCalls = 0;
    int allMarkedCalls = 0;
    std::vector<int> correctMarks;
    std::vector<std::pair<int, int>> scoreAdds;  // (add, type)
    std::vector<std::string> sounds;             // "play:x" / "stop:x"
    std::vector<std::string> haptics;
    std::vector<int> bingoPopups;
    int shakes = 0;

    TQ::eInGameStatus GetStatus() const override { return status; }
    SpeedBonus GetSpeedBonus(int) override {
        SpeedBonus b = nextBonus;
        // A bonus is good for one mark: it is cleared once handed out, so the next mark gets the
        // default unless the test sets another.
        nextBonus = {};
        // The bonus goes into the shared match data here, so tests that read totalSpeedScore see
        // it without further set-up.
        TQ_DataManager::Instance().totalSpeedScore += b.bonus;
        return b;
    }
    void AddPlayScore(int add, int type) override {
        scoreAdds.emplace_back(add, type);
        auto& data = TQ_DataManager::Instance();
        data.playScore = TQ_Score::AddToRunningScore(data.playScore, add);
    }
    void SetGameClear() override { ++gameClearCalls; }
    void Delay(float seconds, std::function<void()> work) override {
        // The order number rises with each call, so work due at the same time runs in the order it
        // was queued.
        _queue.push_back({_now + seconds, _order++, std::move(work)});
    }
    bool IsCannonAiming() const override { return cannonAiming; }
    int GetFreeMarkingCount() const override { return freeMarks; }
    void UseFreeMarking() override { --freeMarks; }
    void OnCorrectMark(int number) override { correctMarks.push_back(number); }
    void SetItemInteractableForAllMarked() override { ++allMarkedCalls; }
    void PlaySound(std::string_view name) override { sounds.push_back("play:" + std::string(name)); }
    void StopSound(std::string_view name) override { sounds.push_back("stop:" + std::string(name)); }
    void PlayHaptic(std::string_view name) override { haptics.emplace_back(name); }
    void PlayThemeShake() override { ++shakes; }
    void ShowAddBingoPopup(const InGame_BingoCard&, int lines) override { bingoPopups.push_back(lines); }

    // Advances the clock, running due work in time order (work queued meanwhile included).
    void Advance(float seconds) {
        const float until = _now + seconds;
        for (;;) {
            // The earliest item is looked up afresh each round because the work just run may have
            // queued more. With Advance(2) from 0, work due at 1 that asks for a 0.5 s delay
            // queues an item due at 1.5, which also runs in this call.
            auto it = std::min_element(_queue.begin(), _queue.end(), [](const Item& a, const Item& b) {
                return a.due != b.due ? a.due < b.due : a.order < b.order;
            });
            // The small tolerance lets work run whose due time lands just past the target through
            // float rounding.
            if (it == _queue.end() || it->due > until + 1e-6f) break;
            // The clock moves to the item's due time first, so delays queued by the work count
            // from there and not from the end of the advance.
            _now = std::max(_now, it->due);
            auto work = std::move(it->work);
            // Moved out and erased before it runs, because work that calls Delay can reallocate
            // the queue and invalidate the iterator.
            _queue.erase(it);
            work();
        }
        _now = until;
    }
    // Covers 1000 s and moves the clock on by as much. Work due later stays queued, and work that
    // keeps requeuing itself with a real delay still comes to an end.
    void RunAll() { Advance(1000.0f); }
    size_t Pending() const { return _queue.size(); }
    bool Played(const std::string& sound) const {
        return std::find(sounds.begin(), sounds.end(), "play:" + sound) != sounds.end();
    }

private:
    struct Item {
        float due;
        long order;
        std::function<void()> work;
    };
    std::vector<Item> _queue;
    float _now = 0.0f;
    long _order = 0;
};
