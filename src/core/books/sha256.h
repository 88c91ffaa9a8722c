#pragma once
// SHA-256 (FIPS 180-4): the hashes that chain the journal's history.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvane {

class Sha256 {
  public:
    Sha256();
    void Update(std::string_view bytes);
    // The digest as 64 lower-case hex digits; the object is spent after it.
    std::string HexDigest();

  private:
    void Block(const unsigned char* p);

    std::array<std::uint32_t, 8> h_;
    std::array<unsigned char, 64> buffer_{};
    std::size_t buffered_ = 0;
    std::uint64_t length_ = 0;
};

std::string Sha256Hex(std::string_view bytes);

}  // namespace morvane
