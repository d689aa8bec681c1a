/*
 * Turns match events into lines of JSON text on the stream the writer was given. Each event method
 * starts from Head(), which puts "t" and "ev" first, adds its own members in the order they should
 * print, and hands the dumped object to WriteLine(), where stream and line count change. Nothing
 * is kept between events, so lines come out in call order and a caller wanting them sorted by time
 * must call in that order. ordered_json matters here: the plain json type would sort the members
 * by name.
 */
#include "app/common/EventLogWriter.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace app {

using nlohmann::ordered_json;

namespace {

// Callers append their members to the returned object. The time is rounded here, so event methods
// pass the raw value on.
ordered_json Head(double t, const char* ev) {
    ordered_json j;
    j["t"] = EventLogWriter::RoundTime(t);
    j["ev"] = ev;
    return j;
}

}  // namespace

std::string_view ToName(MarkKind kind) {
    switch (kind) {
        case MarkKind::Normal:
            return "normal";
        case MarkKind::Free:
            return "free";
        case MarkKind::Golden:
            return "golden";
        case MarkKind::Joker:
            return "joker";
        case MarkKind::Cannon:
            return "cannon";
    }
    // Reached only by a value outside the enumerators. In Mark() the throw comes before
    // WriteLine(), so no partial line is left in the log.
    throw std::invalid_argument("unknown mark kind");
}

// Works for times before Play too: 0.0166666679 becomes 0.016667, and -0.0000002 rounds to
// negative zero, which compares equal to 0.0 and so returns as plain 0.0.
double EventLogWriter::RoundTime(double t) {
    const double rounded = std::round(t * 1e6) / 1e6;
    return rounded == 0.0 ? 0.0 : rounded;  // never "-0.0"
}

// Goes through text: to_chars gives the fewest digits that identify the float, and from_chars
// reads those digits as a double. A plain cast would keep the float's binary error and print it.
// The 32 characters hold any finite float in this form. Infinity and NaN skip the text step, and
// the JSON library prints them as null.
double EventLogWriter::ShortestFloat(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    double out = 0;
    std::from_chars(buffer, r.ptr, out);
    return out;
}

// Expects text without line breaks, which dump() without an indent guarantees, since it escapes
// any inside strings. The count rises even when the stream has failed; Good() tells that.
void EventLogWriter::WriteLine(const std::string& line) {
    _out << line << '\n';
    ++_lines;
}

void EventLogWriter::Match(double t, const MatchRecord& m) {
    ordered_json j = Head(t, "match");
    j["seed"] = m.seed;
    // Starting from an explicit object and array makes empty lists print as {} and [] instead of
    // null. A parameter name given twice keeps its first place and takes the last value.
    ordered_json params = ordered_json::object();
    for (const auto& [name, value] : m.params) params[name] = value;
    j["params"] = params;
    ordered_json cards = ordered_json::array();
    for (const auto& card : m.cards) cards.push_back(card);
    j["cards"] = cards;
    j["luck"] = m.luck;
    j["theme"] = m.theme;
    j["detail"] = m.detail;
    WriteLine(j.dump());
}

void EventLogWriter::State(double t, std::string_view state) {
    ordered_json j = Head(t, "state");
    j["state"] = state;
    WriteLine(j.dump());
}

void EventLogWriter::Ball(double t, int32_t n, bool replaced) {
    ordered_json j = Head(t, "ball");
    j["n"] = n;
    j["replaced"] = replaced;
    WriteLine(j.dump());
}

void EventLogWriter::Mark(double t, const MarkRecord& m) {
    ordered_json j = Head(t, "mark");
    j["card"] = m.card;
    j["cell"] = m.cell;
    j["n"] = m.n;
    j["kind"] = ToName(m.kind);
    j["bonus"] = m.bonus;
    j["speedType"] = m.speedType;
    j["luck"] = m.luck;
    j["points"] = m.points;
    j["score"] = m.score;
    // Written only when true, so a reader must take a missing member as false.
    if (m.markedBefore) j["markedBefore"] = true;
    WriteLine(j.dump());
}

void EventLogWriter::WrongMark(double t, int32_t card, int32_t cell, int32_t n, int32_t points,
                               int32_t score) {
    ordered_json j = Head(t, "wrong_mark");
    j["card"] = card;
    j["cell"] = cell;
    j["n"] = n;
    j["points"] = points;
    j["score"] = score;
    WriteLine(j.dump());
}

void EventLogWriter::Bingo(double t, int32_t card, const std::vector<int32_t>& lines, bool covered) {
    ordered_json j = Head(t, "bingo");
    j["card"] = card;
    j["lines"] = lines;
    j["covered"] = covered;
    WriteLine(j.dump());
}

void EventLogWriter::BingoPoints(double t, int32_t card, int32_t points, int32_t score) {
    ordered_json j = Head(t, "bingo_points");
    j["card"] = card;
    j["points"] = points;
    j["score"] = score;
    WriteLine(j.dump());
}

void EventLogWriter::WrongBingo(double t, int32_t card, int32_t points, int32_t score) {
    ordered_json j = Head(t, "wrong_bingo");
    j["card"] = card;
    j["points"] = points;
    j["score"] = score;
    WriteLine(j.dump());
}

void EventLogWriter::Fever(double t) {
    WriteLine(Head(t, "fever").dump());
}

void EventLogWriter::Submit(double t, int32_t attempt, bool ok) {
    ordered_json j = Head(t, "submit");
    j["attempt"] = attempt;
    j["ok"] = ok;
    WriteLine(j.dump());
}

void EventLogWriter::Fallback(double t) {
    WriteLine(Head(t, "fallback").dump());
}

void EventLogWriter::TimeAdd(double t, int32_t seconds) {
    ordered_json j = Head(t, "time_add");
    j["seconds"] = seconds;
    WriteLine(j.dump());
}

void EventLogWriter::ItemGrant(double t, int32_t slot, std::string_view item) {
    ordered_json j = Head(t, "item_grant");
    j["slot"] = slot;
    j["item"] = item;
    WriteLine(j.dump());
}

void EventLogWriter::ItemUse(double t, int32_t slot, std::string_view item) {
    ordered_json j = Head(t, "item_use");
    j["slot"] = slot;
    j["item"] = item;
    WriteLine(j.dump());
}

void EventLogWriter::End(double t, std::string_view reason, float remain) {
    ordered_json j = Head(t, "end");
    j["reason"] = reason;
    // Without ShortestFloat() the float would widen to a double and print digits that were never
    // meant, as with 12.34.
    j["remain"] = ShortestFloat(remain);
    WriteLine(j.dump());
}

void EventLogWriter::Result(double t, const FinalScore& s) {
    ordered_json j = Head(t, "result");
    j["marking"] = s.marking;
    j["speed"] = s.speed;
    j["luck"] = s.luck;
    j["bingo"] = s.bingo;
    j["coverallTime"] = s.coverAllTime;
    j["penalty"] = s.penalty;
    j["total"] = s.total;
    j["playTime"] = s.playTime;
    WriteLine(j.dump());
}

void EventLogWriter::Receipt(double t, const ReceiptRecord& r) {
    ordered_json j = Head(t, "receipt");
    j["version"] = r.version;
    j["deal"] = r.deal;
    j["code"] = r.code;
    j["player"] = r.player;
    WriteLine(j.dump());
}

void EventLogWriter::Input(double t, const InputRecord& in) {
    ordered_json j = Head(t, "input");
    j["frame"] = in.frame;
    j["step"] = in.step;
    j["type"] = in.type;
    if (in.hasPoint) {
        j["pointer"] = in.pointer;
        j["x"] = ShortestFloat(in.x);
        j["y"] = ShortestFloat(in.y);
    }
    if (!in.target.empty()) {
        j["target"] = in.target;
        if (in.card >= 0) j["card"] = in.card;
        // The index goes under a name that depends on the target: an item at index 0 gives
        // "slot":0 with no "card", while cell 12 of card 1 gives "card":1,"cell":12. Negative
        // values mean not applicable and are left out.
        if (in.index >= 0) j[in.target == "item" ? "slot" : in.target == "pick" ? "n" : "cell"] = in.index;
    }
    WriteLine(j.dump());
}

void EventLogWriter::Hash(double t, const HashRecord& h) {
    ordered_json j = Head(t, h.end ? "end_hash" : "hash");
    // npos makes substr() keep the whole digest for the end line; other lines keep the leading
    // digits, so they can still be compared with the start of a full digest.
    const size_t digits = h.end ? std::string::npos : SECOND_HASH_DIGITS;
    j["core"] = h.core.substr(0, digits);
    if (!h.play.empty()) j["play"] = h.play.substr(0, digits);
    WriteLine(j.dump());
}

void EventLogWriter::Balls(double t, int32_t count, const std::string& digest) {
    ordered_json j = Head(t, "balls");
    j["count"] = count;
    j["digest"] = digest;
    WriteLine(j.dump());
}

}  // namespace app
