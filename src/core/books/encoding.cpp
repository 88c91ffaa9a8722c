#include "core/books/encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace morvane {

namespace {

// One conversion handle per direction and thread; iconv_open is not free.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts as much as it can; returns false and leaves `in` at the bad
    // sequence when the input cannot be converted.
    bool Run(std::string_view& in, std::string& out) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buf[1024];
        while (!in.empty()) {
            char* src = const_cast<char*>(in.data());
            std::size_t srcLeft = in.size();
            char* dst = buf;
            std::size_t dstLeft = sizeof buf;
            std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
            out.append(buf, dst - buf);
            in.remove_prefix(in.size() - srcLeft);
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG)
                return false;
        }
        return true;
    }

  private:
    iconv_t cd_;
};

bool IsAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

std::size_t Utf8SeqLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::string Utf8ToCp932(std::string_view utf8) {
    if (IsAscii(utf8))
        return std::string(utf8);
    thread_local Converter conv("CP932", "UTF-8");
    std::string out;
    out.reserve(utf8.size());
    while (!conv.Run(utf8, out)) {
        // A character CP932 cannot hold is written as "?".
        out += '?';
        std::size_t skip = Utf8SeqLength(static_cast<unsigned char>(utf8.front()));
        utf8.remove_prefix(skip < utf8.size() ? skip : utf8.size());
    }
    return out;
}

bool Cp932ToUtf8(std::string_view bytes, std::string& out) {
    out.clear();
    if (IsAscii(bytes)) {
        out.assign(bytes);
        return true;
    }
    thread_local Converter conv("UTF-8", "CP932");
    return conv.Run(bytes, out);
}

std::size_t Cp932Length(std::string_view utf8) {
    return Utf8ToCp932(utf8).size();
}

}  // namespace morvane
