#pragma once
// Writing plain records as JSON with their members in the order they are added (wire records
// whose member order matters). Output is compact; writing never throws (bad UTF-8 is replaced,
// non-finite numbers become null).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class JsonArrayWriter;

class JsonObjectWriter {
public:
    JsonObjectWriter();
    ~JsonObjectWriter();
    JsonObjectWriter(const JsonObjectWriter& other);
    JsonObjectWriter& operator=(const JsonObjectWriter& other);
    JsonObjectWriter(JsonObjectWriter&&) noexcept;
    JsonObjectWriter& operator=(JsonObjectWriter&&) noexcept;

    // Adding a key again replaces its value where it stands.
    JsonObjectWriter& AddString(std::string_view key, std::string_view value);
    JsonObjectWriter& AddBool(std::string_view key, bool value);
    JsonObjectWriter& AddInt(std::string_view key, int32_t value);
    JsonObjectWriter& AddInt64(std::string_view key, int64_t value);
    JsonObjectWriter& AddUInt64(std::string_view key, uint64_t value);
    // A 32-bit float is written in its shortest exact form (1.1f as 1.1, not 1.100000023841858).
    JsonObjectWriter& AddFloat(std::string_view key, float value);
    JsonObjectWriter& AddDouble(std::string_view key, double value);
    JsonObjectWriter& AddNull(std::string_view key);
    JsonObjectWriter& AddObject(std::string_view key, const JsonObjectWriter& value);
    JsonObjectWriter& AddArray(std::string_view key, const JsonArrayWriter& value);

    std::string ToString() const;

private:
    friend class JsonArrayWriter;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

class JsonArrayWriter {
public:
    JsonArrayWriter();
    ~JsonArrayWriter();
    JsonArrayWriter(const JsonArrayWriter& other);
    JsonArrayWriter& operator=(const JsonArrayWriter& other);
    JsonArrayWriter(JsonArrayWriter&&) noexcept;
    JsonArrayWriter& operator=(JsonArrayWriter&&) noexcept;

    JsonArrayWriter& PushString(std::string_view value);
    JsonArrayWriter& PushBool(bool value);
    JsonArrayWriter& PushInt(int32_t value);
    JsonArrayWriter& PushInt64(int64_t value);
    JsonArrayWriter& PushFloat(float value);
    JsonArrayWriter& PushDouble(double value);
    JsonArrayWriter& PushObject(const JsonObjectWriter& value);

    std::string ToString() const;

private:
    friend class JsonObjectWriter;
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
