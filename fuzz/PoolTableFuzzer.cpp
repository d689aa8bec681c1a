// The game's pool table: any text gives rows or one std::runtime_error naming the line.
#include <stdexcept>

#include "fuzz/FuzzSupport.h"
#include "game/services/pool/TQ_Table.h"

// Parses the input as a pool table, then checks either the rows it gave or the error it raised.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const std::vector<TQ::tbl_pool> rows =
            TQ::TQ_Table::ParseTblPool(fuzz::AsText(data, size), "fuzz.txt");
        // A failed check aborts instead of throwing, so the handler below can't mistake it for a
        // parse error.
        for (const TQ::tbl_pool& row : rows)
            fuzz::Check(row.hasValue && row.lineNumber > 0, "rows are numbered");
    } catch (const std::runtime_error& e) {
        fuzz::Check(std::string_view(e.what()).find("fuzz.txt") != std::string_view::npos,
                    "errors name the file");
    }
    return 0;
}
