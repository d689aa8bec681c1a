// The JSON reader that every server answer and cached file goes through: parsing never throws,
// typed reads of anything give a value or the fallback, and what it prints reads back the same.
#include "fuzz/FuzzSupport.h"
#include "platform/json/JsonValue.h"
#include "platform/json/JsonWriter.h"

namespace {

// Typed reads of whatever the member turns out to be, one level down into arrays and objects.
void ReadAround(const platform::JsonValue& v) {
    for (const char* key : {"data", "error", "a", ""}) {
        (void)v.GetString(key);
        (void)v.GetBool(key);
        (void)v.GetInt(key);
        (void)v.GetInt64(key);
        (void)v.GetUInt64(key);
        (void)v.GetFloat(key);
        (void)v.GetDouble(key);
        (void)v.GetStringArray(key);
        const platform::JsonValue object = v.GetObject(key);
        (void)object.GetInt("weight");
        if (auto elements = v.GetArray(key)) {
            for (size_t i = 0; i < elements->size() && i < 8; ++i) (void)(*elements)[i].AsString();
        }
    }
    (void)v.AsString();
    (void)v.Elements();
    (void)v.HasWrongTypes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const platform::JsonParseResult parsed = platform::Json::Parse(text);
    if (parsed.Ok()) {
        ReadAround(parsed.value);
        for (const auto& issue : parsed.value.Issues()) (void)issue.ToString();
        // What the reader prints is JSON that reads back to the same print.
        const std::string dumped = parsed.value.Dump();
        const platform::JsonParseResult again = platform::Json::Parse(dumped, dumped.size() + 1);
        fuzz::Check(again.Ok(), "a dumped document parses");
        fuzz::Check(again.value.Dump() == dumped, "a dumped document dumps the same");
    } else {
        fuzz::Check(!parsed.value.IsPresent(), "a failed parse has no root");
    }
    // Any text, valid UTF-8 or not, written as a member gives a document that parses.
    const std::string written = platform::JsonObjectWriter().AddString("k", std::string(text)).ToString();
    fuzz::Check(platform::Json::Parse(written, written.size() + 1).Ok(), "written JSON parses");
    return 0;
}
