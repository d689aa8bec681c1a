/*
 * Builds JSON trees behind an object writer and an array writer and prints them as compact text.
 * Each writer owns an Impl around one library node, which keeps the library out of the header; the
 * Add and Push calls store values in that node and return the writer for chaining. Nesting copies
 * the other writer's node, so a child must be complete before it is added. ToString leaves the
 * tree as it is, so more can be added afterwards.
 */
#include "platform/json/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

namespace platform {

using Node = nlohmann::ordered_json;

// Starts as an object and not as the library's default null, so a writer with no members prints
// {}.
struct JsonObjectWriter::Impl {
    Node node = Node::object();
};
// Starts as an array for the same reason: with no elements it prints [].
struct JsonArrayWriter::Impl {
    Node node = Node::array();
};

namespace {

Node FloatNode(float value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) return nullptr;
    // The shortest text that reads back as the same float, widened through that text so that the
    // double printed is the one a reader expects.
    char buf[32];
    // 1.1f becomes "1.1", which strtod reads as the double 1.1. The shortest text of a float is
    // well below 32 characters, which leaves room for the terminator strtod needs.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return static_cast<double>(value);
    *end = '\0';
    return std::strtod(buf, nullptr);
}

Node DoubleNode(double value) {
    // Both branches are spelled as Node because a double and nullptr have no common type.
    return std::isfinite(value) ? Node(value) : Node(nullptr);
}

std::string Dump(const Node& n) {
    // An indent of -1 selects one-line output. The library's default error handler would throw on
    // bad UTF-8.
    return n.dump(-1, ' ', false, Node::error_handler_t::replace);
}

}  // namespace

JsonObjectWriter::JsonObjectWriter() : _impl(std::make_unique<Impl>()) {}
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
JsonObjectWriter::~JsonObjectWriter() = default;
// Copies the whole tree, so later changes to one writer don't show in the other.
JsonObjectWriter::JsonObjectWriter(const JsonObjectWriter& other)
    : _impl(std::make_unique<Impl>(*other._impl)) {}
JsonObjectWriter& JsonObjectWriter::operator=(const JsonObjectWriter& other) {
    // The new Impl is built before the old one is released, so a failed allocation leaves this
    // writer unchanged.
    if (this != &other) _impl = std::make_unique<Impl>(*other._impl);
    return *this;
}
// The source is left without an Impl: it may only be assigned to or destroyed afterwards.
JsonObjectWriter::JsonObjectWriter(JsonObjectWriter&&) noexcept = default;
JsonObjectWriter& JsonObjectWriter::operator=(JsonObjectWriter&&) noexcept = default;

JsonObjectWriter& JsonObjectWriter::AddString(std::string_view key, std::string_view value) {
    // operator[] finds the key or appends it at the end. ordered_json keeps members in a list
    // searched from the front, so the cost of an add grows with the number of members.
    _impl->node[std::string(key)] = std::string(value);
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddBool(std::string_view key, bool value) {
    _impl->node[std::string(key)] = value;
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddInt(std::string_view key, int32_t value) {
    _impl->node[std::string(key)] = value;
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddInt64(std::string_view key, int64_t value) {
    _impl->node[std::string(key)] = value;
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddUInt64(std::string_view key, uint64_t value) {
    // Stored as unsigned, so values above the int64_t maximum print as positive numbers.
    _impl->node[std::string(key)] = value;
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddFloat(std::string_view key, float value) {
    _impl->node[std::string(key)] = FloatNode(value);
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddDouble(std::string_view key, double value) {
    _impl->node[std::string(key)] = DoubleNode(value);
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddNull(std::string_view key) {
    _impl->node[std::string(key)] = nullptr;
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddObject(std::string_view key, const JsonObjectWriter& value) {
    // A copy of the child's tree: members added to `value` later don't appear here.
    _impl->node[std::string(key)] = value._impl->node;
    return *this;
}
JsonObjectWriter& JsonObjectWriter::AddArray(std::string_view key, const JsonArrayWriter& value) {
    _impl->node[std::string(key)] = value._impl->node;
    return *this;
}
std::string JsonObjectWriter::ToString() const {
    return Dump(_impl->node);
}

JsonArrayWriter::JsonArrayWriter() : _impl(std::make_unique<Impl>()) {}
JsonArrayWriter::~JsonArrayWriter() = default;
JsonArrayWriter::JsonArrayWriter(const JsonArrayWriter& other)
    : _impl(std::make_unique<Impl>(*other._impl)) {}
JsonArrayWriter& JsonArrayWriter::operator=(const JsonArrayWriter& other) {
    if (this != &other) _impl = std::make_unique<Impl>(*other._impl);
    return *this;
}
JsonArrayWriter::JsonArrayWriter(JsonArrayWriter&&) noexcept = default;
JsonArrayWriter& JsonArrayWriter::operator=(JsonArrayWriter&&) noexcept = default;

JsonArrayWriter& JsonArrayWriter::PushString(std::string_view value) {
    // Appends without any lookup, so equal values are kept as separate elements.
    _impl->node.push_back(std::string(value));
    return *this;
}
JsonArrayWriter& JsonArrayWriter::PushBool(bool value) {
    _impl->node.push_back(value);
    return *this;
}
JsonArrayWriter& JsonArrayWriter::PushInt(int32_t value) {
    _impl->node.push_back(value);
    return *this;
}
JsonArrayWriter& JsonArrayWriter::PushInt64(int64_t value) {
    _impl->node.push_back(value);
    return *this;
}
JsonArrayWriter& JsonArrayWriter::PushFloat(float value) {
    // Goes through FloatNode like AddFloat, so a float prints the same in an array as in an
    // object.
    _impl->node.push_back(FloatNode(value));
    return *this;
}
JsonArrayWriter& JsonArrayWriter::PushDouble(double value) {
    _impl->node.push_back(DoubleNode(value));
    return *this;
}
JsonArrayWriter& JsonArrayWriter::PushObject(const JsonObjectWriter& value) {
    // The object's node is copied in as a single element, even when it has no members.
    _impl->node.push_back(value._impl->node);
    return *this;
}
std::string JsonArrayWriter::ToString() const {
    return Dump(_impl->node);
}

}  // namespace platform
