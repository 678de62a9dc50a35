// SPDX-License-Identifier: GPL-3.0-or-later
// LoadListFromFile on arbitrary bytes: no crash, and the money holds the last non-empty
// line, decoded, exactly as a plain line splitter finds it.
#include "CodePage.h"
#include "MainState.h"
#include "PlayerFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Writes the input to a scratch file, loads it into a fresh MainState and compares the money with
// the line that lastNonEmptyLine picks from the same bytes. That line stays in its raw bytes, so
// it is checked in both directions: decoded it must equal the money, and the money encoded again
// must give it back. A broken property aborts the process, which libFuzzer reports as a crash.
void require(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "property broken: %s\n", what);
        abort();
    }
}

std::string lastNonEmptyLine(const std::string& bytes) {
    std::string last;
    std::size_t start = 0;
    // A start equal to the size is still a round: it finds no line end, takes an empty line and
    // leaves by the break.
    while (start <= bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        const std::string line = bytes.substr(start, end == std::string::npos ? end : end - start);
        if (!line.empty())
            last = line;
        if (end == std::string::npos)
            break;
        // A CR directly followed by LF is one line end, so "12\r\n\r\n" gives the lines "12", ""
        // and "", and the result stays "12".
        start = end +
                ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
    }
    return last;
}

bool isValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. Length 0 marks a
        // stray continuation byte or a four-byte lead, and both are refused.
        const std::size_t length = lead < 0x80         ? 1
                                   : (lead >> 5) == 6  ? 2
                                   : (lead >> 4) == 14 ? 3
                                                       : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += length;
    }
    return true;
}

std::filesystem::path scratchFile() {
    // The process id keeps fuzzers running side by side from writing to each other's file.
    static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                              ("velmora-fuzz-" + std::to_string(getpid()) + ".vmf");
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const auto path = scratchFile();
    {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        require(file != nullptr, "the scratch file opens");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    velmora::MainState state;
    // A known amount beforehand shows whether the load replaced the money even when the input has
    // no non-empty line.
    state.setText(velmora::Field::Money, "1000");
    velmora::LoadListFromFile(path, state);
    // Removed before the checks, since an abort there would leave the file behind.
    std::filesystem::remove(path);

    const std::string line = lastNonEmptyLine(bytes);
    const std::string& money = state.text(velmora::Field::Money);
    require(money == velmora::codePageToUtf8(line), "the money is the last non-empty line");
    require(isValidUtf8(money), "the money is valid UTF-8");
    require(velmora::utf8ToCodePage(money) == line, "the line saves back to the same bytes");
    return 0;
}
