/*
 * Parses JSON text into a shared document and serves typed reads on it through light handles.
 * Json::Parse checks size, blankness and nesting before the parser runs, then puts the tree in a
 * Doc; a handle holds a shared pointer to that Doc, a raw pointer to one node and the path to it.
 * The typed getters look a member up with Find, check its type and fall back to the caller's
 * default. Problems end in Report, which writes to the issue list shared by the handles of one
 * document. The tree does not change after parsing, which keeps the raw node pointers valid.
 */
#include "platform/json/JsonValue.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <unordered_map>

namespace platform {

using Node = nlohmann::ordered_json;

// What the handles of one parse share. It lives as long as the last handle, so a value may outlive
// the root it was read from.
struct JsonValue::Doc {
    Node root;
    std::vector<JsonIssue> issues;
    // Holds positions, not pointers, because issues may reallocate as it grows.
    std::unordered_map<std::string, size_t> issueIndex;  // fold key -> position in issues
    size_t occurrences = 0;
};

namespace {

// The header keeps nodes as void pointers so that it needs no JSON library type; this restores the
// type. Only addresses of Node may be stored there.
const Node* AsNode(const void* p) {
    return static_cast<const Node*>(p);
}

// The issue's identity with every array index replaced by "*": the entries of one array that are
// wrong in the same way fold into one issue.
std::string FoldKey(const JsonIssue& issue) {
    std::string key;
    key.reserve(issue.path.size() + issue.expected.size() + issue.found.size() + 4);
    // The kind leads the key, so a missing and a wrong-typed member at one path stay separate
    // issues.
    key += static_cast<char>('0' + static_cast<int>(issue.kind));
    for (size_t i = 0; i < issue.path.size(); ++i) {
        const char c = issue.path[i];
        key += c;
        if (c != '[') continue;
        size_t end = i + 1;
        while (end < issue.path.size() && issue.path[end] >= '0' && issue.path[end] <= '9') ++end;
        // Only digits closed by a bracket count as an index: "apps[12].id" becomes "apps[*].id".
        // Setting i to end - 1 makes the loop continue at the "]", which is then copied as usual.
        if (end > i + 1 && end < issue.path.size() && issue.path[end] == ']') {
            key += '*';
            i = end - 1;
        }
    }
    // The separators keep path, expected and found from running into each other and giving two
    // issues the same key.
    key += '\0';
    key += issue.expected;
    key += '\0';
    key += issue.found;
    return key;
}

// "1234567" as "1,234,567": counts in log lines are read by people.
std::string Grouped(size_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: for 7 digits before index 1
        // (6 left) and index 4 (3 left). The i > 0 test keeps "123" from becoming ",123".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// A null pointer is an absent value, which is different from a JSON null that is present in the
// text.
JsonType TypeOf(const Node* n) {
    if (!n) return JsonType::Absent;
    switch (n->type()) {
        case Node::value_t::null:
            return JsonType::Null;
        case Node::value_t::boolean:
            return JsonType::Bool;
        case Node::value_t::number_integer:
        case Node::value_t::number_unsigned:
            return JsonType::Integer;
        case Node::value_t::number_float:
            return JsonType::Float;
        case Node::value_t::string:
            return JsonType::String;
        case Node::value_t::array:
            return JsonType::Array;
        case Node::value_t::object:
            return JsonType::Object;
        default:
            return JsonType::Absent;  // discarded / binary never come from parsing text
    }
}

// The integral value of a number node when it fits T exactly.
template <typename T>
std::optional<T> IntegralAs(const Node& n) {
    // The parser stores whole numbers without a minus sign as unsigned and negative ones as
    // signed. is_number_integer is true for both, so the unsigned case has to be tested first.
    if (n.is_number_unsigned()) {
        auto v = n.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
        return std::nullopt;
    }
    if (n.is_number_integer()) {
        auto v = n.get<int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            // Tested before the cast to uint64_t below, where a negative value would turn into a
            // huge positive one.
            if (v < 0) return std::nullopt;
            if (static_cast<uint64_t>(v) > std::numeric_limits<T>::max()) return std::nullopt;
        } else {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
        }
        return static_cast<T>(v);
    }
    if (n.is_number_float()) {
        // A whole number written with a fraction ("2.0") still reads as that integer.
        double d = n.get<double>();
        // One past the largest T, 2147483648 for int32_t. A power of two is exact as a double,
        // while the largest 64-bit integers are not, so the upper bound is compared with >=
        // against this value.
        const double limit = std::ldexp(1.0, std::numeric_limits<T>::digits);
        const double lowest = std::is_signed_v<T> ? -limit : 0.0;
        // Has to come before the cast, since converting a double outside T's range is undefined.
        // For int32_t, 2.0 passes, while 2.5 and 2147483648.0 do not.
        if (std::trunc(d) != d || d < lowest || d >= limit) return std::nullopt;
        return static_cast<T>(d);
    }
    return std::nullopt;
}

}  // namespace

const char* ToString(JsonType type) {
    switch (type) {
        case JsonType::Absent:
            return "missing";
        case JsonType::Null:
            return "null";
        case JsonType::Bool:
            return "boolean";
        case JsonType::Integer:
            return "integer";
        case JsonType::Float:
            return "number";
        case JsonType::String:
            return "string";
        case JsonType::Array:
            return "array";
        case JsonType::Object:
            return "object";
    }
    return "?";
}

std::string JsonIssue::ToString() const {
    std::string where = path.empty() ? "(root)" : path;
    std::string text;
    if (kind == Kind::Missing)
        text = where + ": missing (expected " + expected + ")";
    else if (kind == Kind::OverLimit)
        text = where + ": " + found + ", kept " + expected;
    else
        text = where + ": expected " + expected + ", found " + found;
    // The count includes the occurrence shown, so a count of 1,234 prints "and 1,233 more like
    // it".
    if (count > 1) text += " (and " + Grouped(count - 1) + " more like it)";
    return text;
}

JsonType JsonValue::Type() const {
    return TypeOf(AsNode(_node));
}

// The root has an empty path, so its members are named "data" and not ".data".
std::string JsonValue::MemberPath(std::string_view key) const {
    return _path.empty() ? std::string(key) : _path + "." + std::string(key);
}

// Const because it changes the shared document and not this handle: a read through a const value
// can still add an issue.
void JsonValue::Report(JsonIssue::Kind kind, std::string path, std::string_view expected,
                       std::string found) const {
    if (!_doc) return;
    // Counted before folding and before the cap, so IssueCount covers occurrences that are not
    // kept as entries.
    ++_doc->occurrences;
    JsonIssue issue{kind, std::move(path), std::string(expected), std::move(found), 1};
    std::string key = FoldKey(issue);
    // Looked up before the cap is tested, so known issues keep counting when the list is full.
    if (auto it = _doc->issueIndex.find(key); it != _doc->issueIndex.end()) {
        ++_doc->issues[it->second].count;
        return;
    }
    if (_doc->issues.size() >= MAX_DISTINCT_ISSUES) return;  // counted in occurrences only
    // The size before push_back is the position the new issue is about to get, so the index entry
    // must be made first.
    _doc->issueIndex.emplace(std::move(key), _doc->issues.size());
    _doc->issues.push_back(std::move(issue));
}

void JsonValue::ReportOverLimit(std::string_view limit, std::string found) const {
    Report(JsonIssue::Kind::OverLimit, _path, limit, std::move(found));
}

// A non-null result is a present, non-null member, leaving the caller only its type to check. On
// null the caller returns its fallback without reporting again.
const void* JsonValue::Find(std::string_view key, std::string_view expected) const {
    const Node* n = AsNode(_node);
    if (!n) return nullptr;
    if (!n->is_object()) {
        // Reported at this value's own path, not the member's: three reads on a text that should
        // be an object give one issue with a count of 3.
        Report(JsonIssue::Kind::WrongType, _path, "object", ToString(TypeOf(n)));
        return nullptr;
    }
    auto it = n->find(key);
    if (it == n->end() || it->is_null()) {
        Report(JsonIssue::Kind::Missing, MemberPath(key), expected, "missing");
        return nullptr;
    }
    // The address of the node inside the document's tree, not of a copy.
    return &*it;
}

bool JsonValue::Has(std::string_view key) const {
    const Node* n = AsNode(_node);
    if (!n || !n->is_object()) return false;
    auto it = n->find(key);
    return it != n->end() && !it->is_null();
}

JsonValue JsonValue::Member(std::string_view key) const {
    if (!Has(key)) return {};
    // Has has shown that this is an object holding the key, so the second find can be
    // dereferenced.
    return Child(&*AsNode(_node)->find(key), MemberPath(key));
}

std::string JsonValue::GetString(std::string_view key, std::string fallback) const {
    const Node* m = AsNode(Find(key, "string"));
    if (!m) return fallback;
    if (!m->is_string()) {
        Report(JsonIssue::Kind::WrongType, MemberPath(key), "string", ToString(TypeOf(m)));
        return fallback;
    }
    return m->get<std::string>();
}

// Nothing is converted: 0, 1 or "true" gives the fallback and a wrong-type issue.
bool JsonValue::GetBool(std::string_view key, bool fallback) const {
    const Node* m = AsNode(Find(key, "boolean"));
    if (!m) return fallback;
    if (!m->is_boolean()) {
        Report(JsonIssue::Kind::WrongType, MemberPath(key), "boolean", ToString(TypeOf(m)));
        return fallback;
    }
    return m->get<bool>();
}

// Shared by the numeric getters. `expected` is the wording used in issues for both a missing and
// an unsuitable member.
template <typename T>
T JsonValue::ReadNumber(std::string_view key, T fallback, std::string_view expected) const {
    const Node* m = AsNode(Find(key, expected));
    if (!m) return fallback;
    if constexpr (std::is_floating_point_v<T>) {
        // Whole numbers are accepted too, so 2 reads as 2.0.
        if (m->is_number()) return static_cast<T>(m->get<double>());
    } else {
        if (auto v = IntegralAs<T>(*m)) return *v;
    }
    std::string found = ToString(TypeOf(m));
    // Tells a number that does not fit from a wrong type: 3000000000 read as a 32-bit integer is
    // found as "integer out of range".
    if (m->is_number()) found += " out of range";
    Report(JsonIssue::Kind::WrongType, MemberPath(key), expected, std::move(found));
    return fallback;
}

int32_t JsonValue::GetInt(std::string_view key, int32_t fallback) const {
    return ReadNumber<int32_t>(key, fallback, "32-bit integer");
}
int64_t JsonValue::GetInt64(std::string_view key, int64_t fallback) const {
    return ReadNumber<int64_t>(key, fallback, "64-bit integer");
}
uint64_t JsonValue::GetUInt64(std::string_view key, uint64_t fallback) const {
    return ReadNumber<uint64_t>(key, fallback, "unsigned 64-bit integer");
}
float JsonValue::GetFloat(std::string_view key, float fallback) const {
    return ReadNumber<float>(key, fallback, "number");
}
double JsonValue::GetDouble(std::string_view key, double fallback) const {
    return ReadNumber<double>(key, fallback, "number");
}

JsonValue JsonValue::GetObject(std::string_view key) const {
    const Node* m = AsNode(Find(key, "object"));
    // The absent value has no document, so reads chained on it give their defaults and add no
    // further issues.
    if (!m) return {};
    if (!m->is_object()) {
        Report(JsonIssue::Kind::WrongType, MemberPath(key), "object", ToString(TypeOf(m)));
        return {};
    }
    return Child(m, MemberPath(key));
}

// An empty array gives an empty vector, not nullopt, so callers can tell "no entries" from "no
// array".
std::optional<std::vector<JsonValue>> JsonValue::GetArray(std::string_view key) const {
    const Node* m = AsNode(Find(key, "array"));
    if (!m) return std::nullopt;
    if (!m->is_array()) {
        Report(JsonIssue::Kind::WrongType, MemberPath(key), "array", ToString(TypeOf(m)));
        return std::nullopt;
    }
    return Child(m, MemberPath(key)).Elements();
}

// Makes one handle for the whole array, where GetArray makes a handle and a path text for each
// element up front. Use Size and At to walk it.
JsonValue JsonValue::GetArrayValue(std::string_view key) const {
    const Node* m = AsNode(Find(key, "array"));
    if (!m) return {};
    if (!m->is_array()) {
        Report(JsonIssue::Kind::WrongType, MemberPath(key), "array", ToString(TypeOf(m)));
        return {};
    }
    return Child(m, MemberPath(key));
}

std::optional<std::vector<std::string>> JsonValue::GetStringArray(std::string_view key) const {
    auto elements = GetArray(key);
    if (!elements) return std::nullopt;
    std::vector<std::string> out;
    out.reserve(elements->size());
    for (const auto& e : *elements) {
        auto s = e.AsString();
        // One element that is not a text, null included, rejects the whole array. AsString has
        // already reported it, and later elements are not looked at.
        if (!s) return std::nullopt;
        out.push_back(std::move(*s));
    }
    return out;
}

std::optional<std::string> JsonValue::AsString() const {
    const Node* n = AsNode(_node);
    if (!n) return std::nullopt;
    if (!n->is_string()) {
        Report(JsonIssue::Kind::WrongType, _path, "string", ToString(TypeOf(n)));
        return std::nullopt;
    }
    return n->get<std::string>();
}

// Types are compared exactly: a JSON null is reported as a wrong type here, not as missing, and a
// whole number is Integer, not Float.
bool JsonValue::Expect(JsonType type) const {
    const JsonType actual = Type();
    if (actual == type) return true;
    if (actual != JsonType::Absent)
        Report(JsonIssue::Kind::WrongType, _path, ToString(type), ToString(actual));
    return false;
}

// Null elements are kept, so positions in the result match the indices in the JSON. A value that
// is not an array gives an empty result without an issue.
std::vector<JsonValue> JsonValue::Elements() const {
    const Node* n = AsNode(_node);
    std::vector<JsonValue> out;
    if (!n || !n->is_array()) return out;
    out.reserve(n->size());
    for (size_t i = 0; i < n->size(); ++i)
        out.push_back(Child(&(*n)[i], _path + "[" + std::to_string(i) + "]"));
    return out;
}

size_t JsonValue::Size() const {
    const Node* n = AsNode(_node);
    // The type test matters because the library's own size() is 1 for a number or a text.
    return n && (n->is_array() || n->is_object()) ? n->size() : 0;
}

JsonValue JsonValue::At(size_t index) const {
    const Node* n = AsNode(_node);
    if (!n || !n->is_array() || index >= n->size()) return {};
    return Child(&(*n)[index], _path + "[" + std::to_string(index) + "]");
}

size_t JsonValue::StringLength() const {
    const Node* n = AsNode(_node);
    // Counts UTF-8 bytes, not characters; get_ref reads the stored text without copying it.
    return n && n->is_string() ? n->get_ref<const std::string&>().size() : 0;
}

std::string JsonValue::Dump() const {
    const Node* n = AsNode(_node);
    if (!n) return {};
    return n->dump(-1, ' ', false, Node::error_handler_t::replace);
}

const std::vector<JsonIssue>& JsonValue::Issues() const {
    // Gives the returned reference something lasting to refer to when there is no document. With a
    // document it is the live list, which later reads may extend, so don't read values while
    // iterating over it.
    static const std::vector<JsonIssue> none;
    return _doc ? _doc->issues : none;
}

size_t JsonValue::IssueCount() const {
    return _doc ? _doc->occurrences : 0;
}

bool JsonValue::HasWrongTypes() const {
    for (const auto& i : Issues())
        if (i.kind == JsonIssue::Kind::WrongType) return true;
    return false;
}

// Works on raw text before it is parsed, so brackets need not match: surplus closing ones are
// ignored and left for the parser to reject. The text {"a":["[["]} gives 2, because the brackets
// inside the string are skipped.
int Json::NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"')
            inString = true;
        else if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if ((c == ']' || c == '}') && depth > 0)
            --depth;
    }
    return deepest;
}

JsonParseResult Json::Parse(std::string_view text, size_t maxBytes) {
    // The cheapest check comes first, so an oversized text is never scanned. A text of exactly
    // maxBytes is accepted.
    if (text.size() > maxBytes)
        return {{},
                "JSON text of " + std::to_string(text.size()) + " bytes exceeds the limit of " +
                    std::to_string(maxBytes)};
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {{}, "JSON text is empty"};
    // The parser itself is iterative, but walking or printing a very deep tree would not be.
    if (int depth = NestingDepth(text); depth > MAX_DEPTH)
        return {{},
                "JSON nesting of " + std::to_string(depth) + " exceeds the limit of " +
                    std::to_string(MAX_DEPTH)};
    auto doc = std::make_shared<JsonValue::Doc>();
    try {
        doc->root = Node::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors and numbers too large for a double arrive here as exceptions and leave as
        // error text with an absent value.
        return {{}, e.what()};
    }
    // Taken before the call because doc is moved from in its argument list. Moving the shared
    // pointer does not move the Doc, so the address stays right.
    const void* root = &doc->root;
    return {JsonValue(std::move(doc), root, ""), ""};
}

}  // namespace platform
