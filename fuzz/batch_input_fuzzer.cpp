// Standard input of any bytes through a whole batch run, read from and written to memory
// files. The run ends with status 0 or 1, 1 exactly when something went to standard error;
// every output row ends with a line end and has no trailing blank; every error row names its
// line, in increasing order, and holds only printable characters; the screen is never
// touched; and the calculator keeps its invariants.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/batch_run.h"
#include "calc_invariants.h"
#include "fuzz_check.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"

namespace {

int MemoryFile(std::string_view contents) {
    int fd = memfd_create("batch", 0);
    FUZZ_CHECK(fd >= 0, "memfd_create failed");
    std::size_t written = 0;
    while (written < contents.size()) {
        ssize_t put = write(fd, contents.data() + written, contents.size() - written);
        FUZZ_CHECK(put > 0, "writing the input failed");
        written += static_cast<std::size_t>(put);
    }
    (void)lseek(fd, 0, SEEK_SET);
    return fd;
}

std::string Contents(int fd) {
    std::string text;
    (void)lseek(fd, 0, SEEK_SET);
    char buffer[4096];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return text;
}

void CheckRows(std::string_view text, bool errors) {
    FUZZ_CHECK(text.empty() || text.back() == '\n', "output does not end with a line end");
    long lastPlace = 0;
    while (!text.empty()) {
        std::string_view row = text.substr(0, text.find('\n'));
        text.remove_prefix(row.size() + 1);
        FUZZ_CHECK(row.empty() || row.back() != ' ', "row with a trailing blank: [%.*s]",
                   static_cast<int>(row.size()), row.data());
        if (!errors) continue;
        for (char ch : row) {
            FUZZ_CHECK(ch >= 32 && ch < 127, "error row with byte %d",
                       static_cast<unsigned char>(ch));
        }
        FUZZ_CHECK(row.substr(0, 2) == "-:", "error row without its place: [%.*s]",
                   static_cast<int>(row.size()), row.data());
        long place = std::strtol(std::string(row.substr(2)).c_str(), nullptr, 10);
        // One line may report twice: the power warning does not stop it, so a word after the
        // warning can still fail.
        FUZZ_CHECK(place >= lastPlace, "places out of order: %ld after %ld", place, lastPlace);
        lastPlace = place;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::scripted::Reset();
    const platform::ScreenBuffer before = platform::ScreenMemory;
    app::BatchStreams streams;
    streams.Input = MemoryFile(std::string_view(reinterpret_cast<const char*>(data), size));
    streams.Output = MemoryFile({});
    streams.Errors = MemoryFile({});
    int status = app::RunBatch({{app::SourceKind::kFile, "-"}}, streams);
    close(streams.Input);
    std::string out = Contents(streams.Output);
    std::string errors = Contents(streams.Errors);

    FUZZ_CHECK(status == 0 || status == 1, "status %d", status);
    FUZZ_CHECK((status == 1) == !errors.empty(), "status %d with %zu bytes on standard error",
               status, errors.size());
    CheckRows(out, false);
    CheckRows(errors, true);
    FUZZ_CHECK(platform::ScreenMemory == before, "the batch run wrote on the screen");
    CheckCalcInvariants();
    return 0;
}
