// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodePage.h"

#include "RuntimeError.h"

#include <cerrno>
#include <iconv.h>

namespace velmora {
namespace {

constexpr const char* kCodePage = "CP1252";

class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw RuntimeError(kInternalError, "Internal error: no converter for the code page");
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of input; onRefused appends a replacement for the bytes iconv stops at
    // and returns how many of them to skip.
    template <typename OnRefused> std::string convert(std::string_view input, OnRefused onRefused) {
        std::string output;
        // Most characters keep one byte: growing by doubling would hold up to three times it.
        output.reserve(input.size());
        char buffer[256];
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(buffer, static_cast<std::size_t>(out - buffer));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            const std::size_t skip = onRefused(std::string_view(in, inLeft), output);
            in += skip;
            inLeft -= skip;
        }
        return output;
    }

private:
    iconv_t handle_;
};

bool isUndefinedByte(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value == 0x81 || value == 0x8D || value == 0x8F || value == 0x90 || value == 0x9D;
}

bool isContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the UTF-8 character at the start of text, or 1 where it is malformed.
std::size_t utf8CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    if ((lead & 0xE0) == 0xC0)
        length = 2;
    else if ((lead & 0xF0) == 0xE0)
        length = 3;
    else if ((lead & 0xF8) == 0xF0)
        length = 4;
    if (length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!isContinuationByte(static_cast<unsigned char>(text[i])))
            return 1;
    return length;
}

} // namespace

std::string utf8ToCodePage(std::string_view utf8) {
    Converter converter(kCodePage, "UTF-8");
    return converter.convert(utf8, [](std::string_view refused, std::string& output) {
        const std::size_t length = utf8CharacterLength(refused);
        // U+0081, U+008D, U+008F, U+0090 and U+009D go back to the undefined bytes they
        // were read from, so that a loaded text saves unchanged.
        if (length == 2 && refused[0] == '\xC2' && isUndefinedByte(refused[1]))
            output += refused[1];
        else
            output += '?';
        return length;
    });
}

std::string codePageToUtf8(std::string_view bytes) {
    Converter converter("UTF-8", kCodePage);
    return converter.convert(bytes, [](std::string_view refused, std::string& output) {
        // Only the undefined bytes 0x81..0x9D are refused; all of them lie in U+0080..U+009F.
        output += '\xC2';
        output += refused.front();
        return std::size_t{1};
    });
}

} // namespace velmora
