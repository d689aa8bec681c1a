// A fixed number of whole headless matches, for instruction counts under callgrind (run it with N
// and 3N matches and take the difference to drop the start-up) and for checking that a change
// leaves every match as it was: it prints a fingerprint of the match events and, with --screen,
// of what the screen shows after every frame (draw order, placement, colours, group state).
//
// --setup-only starts each match and drops it at once (no frames of play): the difference to a
// full run is what the frames of play cost.
//
//   match_profile [--matches N] [--cards 1|2] [--player] [--screen] [--setup-only] [--seed S]
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "game/core/InGame_MatchObserver.h"
#include "game/host/MatchRig.h"
#include "game/play/InGame_Ui.h"
#include "game/rules/TQ_DataManager.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace {

class Fingerprint {
public:
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            _h ^= (v >> (8 * i)) & 0xffu;
            _h *= 0x100000001b3ull;
        }
    }
    void Add(double v) { Add(std::bit_cast<uint64_t>(std::isnan(v) ? 0.0 : v)); }
    void Add(float v) { Add(static_cast<double>(v)); }
    void Add(int32_t v) { Add(static_cast<uint64_t>(static_cast<uint32_t>(v))); }
    void Add(bool v) { Add(static_cast<uint64_t>(v)); }
    void Add(const platform::Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(const std::string& s) {
        Add(static_cast<uint64_t>(s.size()));
        for (char ch : s) Add(static_cast<uint64_t>(static_cast<unsigned char>(ch)));
    }
    uint64_t Value() const { return _h; }

private:
    uint64_t _h = 0xcbf29ce484222325ull;
};

// Every event of the match, with its time, into one hash.
class EventHash final : public InGame_MatchObserver {
public:
    Fingerprint fp;
    long events = 0;

    void OnMatch(const InGame_EventTime& t, const InGame_MatchInfo& m) override {
        Stamp(t, 1);
        fp.Add(m.cards);
        for (int32_t l : m.luck) fp.Add(l);
        fp.Add(m.theme);
        fp.Add(m.detail);
    }
    void OnState(const InGame_EventTime& t, TQ::eInGameStatus s) override {
        Stamp(t, 2);
        fp.Add(static_cast<int32_t>(s));
    }
    void OnBall(const InGame_EventTime& t, int32_t n, bool replaced) override {
        Stamp(t, 3);
        fp.Add(n);
        fp.Add(replaced);
    }
    void OnMark(const InGame_EventTime& t, const InGame_MarkEvent& e) override {
        Stamp(t, 4);
        for (int32_t v : {e.card, e.cell, e.number, static_cast<int32_t>(e.kind), e.bonus, e.speedType,
                          e.points, e.score})
            fp.Add(v);
    }
    void OnWrongMark(const InGame_EventTime& t, const InGame_WrongEvent& e) override {
        Stamp(t, 5);
        for (int32_t v : {e.card, e.cell, e.number, e.points, e.score}) fp.Add(v);
    }
    void OnBingo(const InGame_EventTime& t, int32_t card, int32_t lines, bool covered) override {
        Stamp(t, 6);
        fp.Add(card);
        fp.Add(lines);
        fp.Add(covered);
    }
    void OnBingoPoints(const InGame_EventTime& t, int32_t card, int32_t points, int32_t score) override {
        Stamp(t, 7);
        fp.Add(card);
        fp.Add(points);
        fp.Add(score);
    }
    void OnWrongBingo(const InGame_EventTime& t, const InGame_WrongEvent& e) override {
        Stamp(t, 8);
        fp.Add(e.points);
    }
    void OnFever(const InGame_EventTime& t) override { Stamp(t, 9); }
    void OnTimeAdd(const InGame_EventTime& t, float s) override {
        Stamp(t, 10);
        fp.Add(s);
    }
    void OnEnd(const InGame_EventTime& t, InGame_EndReason r, float remain) override {
        Stamp(t, 11);
        fp.Add(static_cast<int32_t>(r));
        fp.Add(remain);
    }
    void OnResult(const InGame_EventTime& t, const FinalScore& s) override {
        Stamp(t, 12);
        fp.Add(s.total);
        fp.Add(s.playTime);
    }

private:
    void Stamp(const InGame_EventTime& t, int32_t kind) {
        ++events;
        fp.Add(kind);
        fp.Add(t.gameTime);
        fp.Add(t.sincePlay);
    }
};

// What the screen shows now: every drawn graphic in order with its placement, colours and groups.
void AddScreen(Fingerprint& fp, std::vector<platform::DrawItem>& items) {
    platform::DrawList::Collect(items);
    fp.Add(static_cast<uint64_t>(items.size()));
    for (const platform::DrawItem& d : items) {
        fp.Add(d.node->InstanceId());
        fp.Add(d.sortingOrder);
        for (float v :
             {d.localToWorld.a, d.localToWorld.b, d.localToWorld.c, d.localToWorld.d, d.localToWorld.tx,
              d.localToWorld.ty, d.rect.x, d.rect.y, d.rect.width, d.rect.height})
            fp.Add(v);
        fp.Add(d.group.alpha);
        fp.Add(d.group.interactable);
        fp.Add(d.group.blocksRaycasts);
        fp.Add(d.graphic->color);
        fp.Add(d.graphic->canvasRendererColor());
        if (const auto* text = dynamic_cast<const platform::Text*>(d.graphic)) fp.Add(text->text);
        if (const auto* image = dynamic_cast<const platform::Image*>(d.graphic)) {
            fp.Add(image->sprite);
            fp.Add(image->fillAmount);
        }
    }
}

// The same quick player as the match benchmark: the first called cell in view, or the bingo
// button of a card with a line ready.
void Press(MatchRig& rig) {
    if (!rig.Player().Idle() || rig.Host().GetStatus() != TQ::eInGameStatus::Play) return;
    for (int32_t c = 0; c < 2; ++c) {
        const InGame_BingoCard& card = rig.Host().Game().bingoCardInfo.bingoCards[static_cast<size_t>(c)];
        if (card.IsActive() && card.GetLocalPositionX() == 0 && card.IsReadyBingoShown() &&
            card.IsBingoButtonShown()) {
            rig.Tap(*rig.Host().BingoButton(c));
            return;
        }
    }
    for (const MatchCellView& cell : rig.Host().Cells())
        if (cell.claimable && cell.inView) {
            rig.Tap(*cell.node);
            return;
        }
}

}  // namespace

int main(int argc, char** argv) {
    int matches = 1, cards = 1;
    uint64_t seed = 1;
    bool player = false, screen = false, setupOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--matches" && hasValue)
            matches = std::atoi(argv[++i]);
        else if (a == "--cards" && hasValue)
            cards = std::atoi(argv[++i]);
        else if (a == "--seed" && hasValue)
            seed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--player")
            player = true;
        else if (a == "--screen")
            screen = true;
        else if (a == "--setup-only")
            setupOnly = true;
        else {
            std::fprintf(
                stderr,
                "usage: %s [--matches N] [--cards 1|2] [--player] [--screen] [--setup-only] [--seed S]\n",
                argv[0]);
            return 2;
        }
    }
    Fingerprint total;
    Fingerprint screenFp;
    std::vector<platform::DrawItem> items;
    long frames = 0, events = 0;
    for (int m = 0; m < matches; ++m) {
        EventHash observer;
        MatchOptions o;
        o.seed = seed + static_cast<uint64_t>(m);
        o.gameParams = {{"CardCount", std::to_string(cards)}, {"PlayTime", "90"}, {"BingoBallTime", "2"}};
        o.observer = &observer;
        MatchRig rig;
        rig.Start(o);
        while (!setupOnly && !rig.Host().IsAtResult()) {
            if (player) Press(rig);
            rig.Step();
            ++frames;
            if (screen) AddScreen(screenFp, items);
        }
        total.Add(observer.fp.Value());
        total.Add(static_cast<int32_t>(TQ_DataManager::Instance().playScore.Get()));
        events += observer.events;
    }
    std::printf("matches %d cards %d player %d frames %ld events %ld events_hash %016llx", matches, cards,
                player ? 1 : 0, frames, events, static_cast<unsigned long long>(total.Value()));
    if (screen) std::printf(" screen_hash %016llx", static_cast<unsigned long long>(screenFp.Value()));
    std::printf("\n");
    return 0;
}
