#pragma once
// Reading JSON answers that may be broken: parsing never throws (it returns an error result), a
// size and a nesting guard stop hostile bodies, and typed reads of a member that is missing or of
// the wrong type give the caller's default and record an issue on the document. Issues that differ
// only in their array indices are folded into one with a count, so a hostile array of a million
// bad entries costs one issue, not a million.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class JsonType { Absent, Null, Bool, Integer, Float, String, Array, Object };

const char* ToString(JsonType type);

struct JsonIssue {
    // OverLimit: the reader kept only part of a member (too many entries, a text too long).
    enum class Kind { Missing, WrongType, OverLimit };
    Kind kind = Kind::Missing;
    std::string path;      // "data.videoApps[1].weight" (the first occurrence); "" for the root
    std::string expected;  // "string", "integer", ...; for OverLimit the limit that was applied
    std::string found;     // the type found, or "missing"; for OverLimit what was there
    size_t count = 1;      // occurrences folded into this one (same path but for array indices)
    std::string ToString() const;
};

class JsonValue {
public:
    JsonValue() = default;  // absent

    JsonType Type() const;
    bool IsPresent() const { return Type() != JsonType::Absent; }
    bool IsObject() const { return Type() == JsonType::Object; }
    bool IsArray() const { return Type() == JsonType::Array; }
    const std::string& Path() const { return _path; }

    // Members of an object. A null member counts as missing. Reads on an absent value report
    // nothing more (its absence was reported where it was read).
    bool Has(std::string_view key) const;
    JsonValue Member(std::string_view key) const;  // absent when missing; reports nothing
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
    int64_t GetInt64(std::string_view key, int64_t fallback = 0) const;
    uint64_t GetUInt64(std::string_view key, uint64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    double GetDouble(std::string_view key, double fallback = 0) const;
    // An object member; absent (reported) when missing or not an object.
    JsonValue GetObject(std::string_view key) const;
    // The elements of an array member; nullopt (reported) when missing or not an array.
    std::optional<std::vector<JsonValue>> GetArray(std::string_view key) const;
    // An array member as a value (absent, reported, when missing or not an array), for reading a
    // long array element by element without copying it.
    JsonValue GetArrayValue(std::string_view key) const;
    // An array of texts; nullopt (reported) when missing, not an array, or holding a non-text.
    std::optional<std::vector<std::string>> GetStringArray(std::string_view key) const;

    // This value itself (array elements, roots): nullopt (reported) when of another type.
    std::optional<std::string> AsString() const;
    std::vector<JsonValue> Elements() const;  // empty unless an array
    size_t Size() const;                      // elements of an array, members of an object, else 0
    JsonValue At(size_t index) const;         // an array's element; absent when out of range
    // The length of a text value (0 for other values), to check a bound before copying it.
    size_t StringLength() const;
    // True when this value is of `type`; otherwise records a wrong-type issue (absent: nothing).
    bool Expect(JsonType type) const;

    // The value as compact JSON text; never throws (bad UTF-8 is replaced).
    std::string Dump() const;

    // Records that a reader kept only part of this value: `limit` is the bound applied ("100
    // entries"), `found` what was there ("2097152 entries").
    void ReportOverLimit(std::string_view limit, std::string found) const;

    // Every issue recorded on this value's document so far, folded (see above); at most
    // MAX_DISTINCT_ISSUES of them, the rest only counted in IssueCount().
    static constexpr size_t MAX_DISTINCT_ISSUES = 64;
    const std::vector<JsonIssue>& Issues() const;
    // All occurrences, folded or not kept included.
    size_t IssueCount() const;
    bool HasWrongTypes() const;

private:
    struct Doc;
    friend class Json;
    JsonValue(std::shared_ptr<Doc> doc, const void* node, std::string path)
        : _doc(std::move(doc)), _node(node), _path(std::move(path)) {}
    JsonValue Child(const void* node, std::string path) const {
        return JsonValue(_doc, node, std::move(path));
    }
    std::string MemberPath(std::string_view key) const;
    // The member, or null after reporting it missing (or this value not being an object).
    const void* Find(std::string_view key, std::string_view expected) const;
    void Report(JsonIssue::Kind kind, std::string path, std::string_view expected, std::string found) const;
    template <typename T>
    T ReadNumber(std::string_view key, T fallback, std::string_view expected) const;

    std::shared_ptr<Doc> _doc;
    const void* _node = nullptr;
    std::string _path;
};

struct JsonParseResult {
    JsonValue value;    // the root; absent on error
    std::string error;  // empty on success
    bool Ok() const { return error.empty(); }
};

class Json {
public:
    static constexpr size_t DEFAULT_MAX_BYTES = size_t{4} * 1024 * 1024;
    static constexpr int MAX_DEPTH = 256;

    static JsonParseResult Parse(std::string_view text, size_t maxBytes = DEFAULT_MAX_BYTES);
    // The deepest nesting of arrays and objects in a text (strings are skipped).
    static int NestingDepth(std::string_view text);
};

}  // namespace platform
