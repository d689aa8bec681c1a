/*
 * Writes a match result as a CSV line or a JSON object, and reads the JSON form back. A row holds
 * just the indices of its setting and bot; writing replaces them by names from the plan, and
 * ParseRowJson looks the names up again, so a line can be read against a plan that lists them in
 * another order. ScoreJson and ParseScore, like CountsJson and ParseCounts, must agree on their
 * keys, or parsing throws. Row equality goes through the same JSON helpers.
 */
#include "app/common/report/ReportRow.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>

namespace app::report {

using nlohmann::ordered_json;

namespace {

// Two parameters give A=1;B=2 with no separator at the end, and an empty list gives an empty text.
std::string ParamsText(const GameParamList& params) {
    std::string text;
    for (const auto& [name, value] : params) text += (text.empty() ? "" : ";") + name + "=" + value;
    return text;
}

// RFC 4180: a field with a comma, quote or line break goes in quotes, its quotes doubled.
std::string CsvField(const std::string& text) {
    // As an example, a"b becomes "a""b", while plain text goes out without quotes.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// The JSON library prints enough digits to read back the same double, so the CSV loses no
// precision and shows the number as the JSON row does.
std::string Number(double value) {
    return ordered_json(value).dump();
}

// Returns the first match, so names should be unique within the plan. The runtime_error passes
// unchanged through the catch in ParseRowJson, and what serves only to word its message.
size_t IndexOf(const std::vector<std::string>& names, const std::string& name, const char* what) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return i;
    throw std::runtime_error(std::string("a row of a ") + what + " the plan does not have: " + name);
}

std::vector<std::string> SettingLabels(const ReportPlan& plan) {
    std::vector<std::string> labels;
    for (const auto& s : plan.settings) labels.push_back(s.label);
    return labels;
}

// The sum field is not written, since ParseScore derives it from total and penalty.
ordered_json ScoreJson(const FinalScore& s) {
    ordered_json j;
    for (const char* part : SCORE_PARTS) j[part] = ScorePart(s, part);
    j["total"] = s.total;
    j["playTime"] = s.playTime;
    return j;
}

ordered_json CountsJson(const MatchCounts& c) {
    return ordered_json{{"balls", c.balls},
                        {"marks", c.marks},
                        {"item_marks", c.itemMarks},
                        {"wrong_marks", c.wrongMarks},
                        {"bingo_calls", c.bingoCalls},
                        {"lines", c.lines},
                        {"wrong_bingos", c.wrongBingos},
                        {"items_granted", c.itemsGranted},
                        {"items_used", c.itemsUsed},
                        {"fever_seconds", c.feverSeconds}};
}

FinalScore ParseScore(const ordered_json& j) {
    FinalScore s;
    s.marking = j.at("marking").get<int32_t>();
    s.speed = j.at("speed").get<int32_t>();
    s.luck = j.at("luck").get<int32_t>();
    s.bingo = j.at("bingo").get<int32_t>();
    s.coverAllTime = j.at("coverallTime").get<int32_t>();
    s.penalty = j.at("penalty").get<int32_t>();
    s.total = j.at("total").get<int32_t>();
    s.playTime = j.at("playTime").get<int32_t>();
    // The penalty is contained in the total and is negative when points are lost, so subtracting
    // it gives the score before penalties: a total of 950 with a penalty of -50 gives 1000.
    s.sum = s.total - s.penalty;
    return s;
}

MatchCounts ParseCounts(const ordered_json& j) {
    MatchCounts c;
    c.balls = j.at("balls").get<int32_t>();
    c.marks = j.at("marks").get<int32_t>();
    c.itemMarks = j.at("item_marks").get<int32_t>();
    c.wrongMarks = j.at("wrong_marks").get<int32_t>();
    c.bingoCalls = j.at("bingo_calls").get<int32_t>();
    c.lines = j.at("lines").get<int32_t>();
    c.wrongBingos = j.at("wrong_bingos").get<int32_t>();
    c.itemsGranted = j.at("items_granted").get<int32_t>();
    c.itemsUsed = j.at("items_used").get<int32_t>();
    c.feverSeconds = j.at("fever_seconds").get<double>();
    return c;
}

}  // namespace

// Counts and score are compared by the JSON they would be written as. A field added to those
// structs takes part once the JSON helpers write it; sum does not take part.
bool ReportRow::operator==(const ReportRow& o) const {
    const auto& a = outcome;
    const auto& b = o.outcome;
    return setting == o.setting && bot == o.bot && a.seed == b.seed && a.ok == b.ok && a.error == b.error &&
           a.endReason == b.endReason && a.frames == b.frames &&
           CountsJson(a.counts) == CountsJson(b.counts) && ScoreJson(a.score) == ScoreJson(b.score);
}

bool RowOrder(const ReportRow& a, const ReportRow& b) {
    // The tuples compare from left to right: setting 0, bot 1, seed 7 comes before setting 1, bot
    // 0, seed 3.
    return std::tie(a.setting, a.bot, a.outcome.seed) < std::tie(b.setting, b.bot, b.outcome.seed);
}

// Accepts the names in SCORE_PARTS and also total. Other names throw, so a part added to that list
// needs a line here.
int32_t ScorePart(const FinalScore& s, const std::string& part) {
    if (part == "marking") return s.marking;
    if (part == "speed") return s.speed;
    if (part == "luck") return s.luck;
    if (part == "bingo") return s.bingo;
    if (part == "coverallTime") return s.coverAllTime;
    if (part == "penalty") return s.penalty;
    if (part == "total") return s.total;
    throw std::invalid_argument("no score part " + part);
}

// The columns must match CsvLine field by field: seven leading fields, seventeen whole numbers,
// then fever_seconds and frames.
std::string CsvHeader() {
    return "setting,params,bot,seed,ok,error,end,marking,speed,luck,bingo,coverall_time,penalty,total,play_"
           "time,"
           "balls,marks,item_marks,wrong_marks,bingo_calls,lines,wrong_bingos,items_granted,items_used,"
           "fever_seconds,frames";
}

std::string CsvLine(const ReportPlan& plan, const ReportRow& row) {
    // at throws std::out_of_range when the row's index does not fit the plan, where RowJson would
    // leave the name out.
    const ReportSetting& setting = plan.settings.at(row.setting);
    const MatchOutcome& o = row.outcome;
    const FinalScore& s = o.score;
    const MatchCounts& c = o.counts;
    std::string line = CsvField(setting.label) + "," + CsvField(ParamsText(setting.params)) + "," +
                       CsvField(plan.bots.at(row.bot)) + "," + std::to_string(o.seed) + "," +
                       (o.ok ? "1" : "0") + "," + CsvField(o.error) + "," + CsvField(o.endReason);
    // feverSeconds is a double and so cannot join this list of int32_t; it is appended after the
    // loop.
    for (int32_t v : {s.marking, s.speed, s.luck, s.bingo, s.coverAllTime, s.penalty, s.total, s.playTime,
                      c.balls, c.marks, c.itemMarks, c.wrongMarks, c.bingoCalls, c.lines, c.wrongBingos,
                      c.itemsGranted, c.itemsUsed})
        line += "," + std::to_string(v);
    return line + "," + Number(c.feverSeconds) + "," + std::to_string(o.frames);
}

std::string RowJson(const ReportPlan& plan, const ReportRow& row) {
    const MatchOutcome& o = row.outcome;
    ordered_json j;
    // An index outside the plan drops its keys instead of throwing, so such a row can still be
    // printed. ParseRowJson rejects the result, because it requires both names.
    if (row.setting < plan.settings.size()) {
        j["setting"] = plan.settings[row.setting].label;
        ordered_json params = ordered_json::object();
        for (const auto& [name, value] : plan.settings[row.setting].params) params[name] = value;
        j["params"] = params;
    }
    if (row.bot < plan.bots.size()) j["bot"] = plan.bots[row.bot];
    j["seed"] = o.seed;
    j["ok"] = o.ok;
    if (!o.ok) j["error"] = o.error;
    j["end"] = o.endReason;
    j["result"] = ScoreJson(o.score);
    j["counts"] = CountsJson(o.counts);
    j["frames"] = o.frames;
    return j.dump();
}

ReportRow ParseRowJson(const ReportPlan& plan, const std::string& line) {
    try {
        const auto j = ordered_json::parse(line);
        ReportRow row;
        // The label alone identifies the setting; the params in the line are not compared with
        // those of the plan.
        row.setting = IndexOf(SettingLabels(plan), j.at("setting").get<std::string>(), "setting");
        row.bot = IndexOf(plan.bots, j.at("bot").get<std::string>(), "bot");
        MatchOutcome& o = row.outcome;
        o.seed = j.at("seed").get<uint64_t>();
        o.ok = j.at("ok").get<bool>();
        // RowJson writes the error just for failed rows, so it is required under the same
        // condition.
        if (!o.ok) o.error = j.at("error").get<std::string>();
        o.endReason = j.at("end").get<std::string>();
        o.score = ParseScore(j.at("result"));
        o.counts = ParseCounts(j.at("counts"));
        o.frames = j.at("frames").get<long>();
        return row;
    } catch (const nlohmann::json::exception& e) {
        // Bad syntax, a missing key and a wrong type all arrive here as exceptions of the library
        // and leave as std::runtime_error, the type IndexOf throws too.
        throw std::runtime_error(std::string("not a report row: ") + e.what());
    }
}

}  // namespace app::report
