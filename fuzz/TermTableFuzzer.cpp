// A language's term table: any text gives a table and the list of lines left out.
#include "fuzz/FuzzSupport.h"
#include "platform/localization/TermTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const platform::TermTableParse parse =
        platform::ParseTermTable(fuzz::AsText(data, size), "en", "fuzz.tsv");
    for (const std::string& error : parse.errors)
        fuzz::Check(error.starts_with("fuzz.tsv:"), "errors name the file and line");
    return 0;
}
