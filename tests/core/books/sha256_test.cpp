// SHA-256 against the examples of FIPS 180-4 (and the million a's of its test
// vectors), whole and fed in pieces across the block boundary.

#include <gtest/gtest.h>

#include "core/books/sha256.h"

namespace morvane {
namespace {

struct Vector {
    const char* name;
    std::string message;
    const char* digest;
};

const Vector kVectors[] = {
    {"empty", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
    {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
    {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    {"896 bits",
     "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnop"
     "qrs"
     "mnopqrstnopqrstu",
     "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
    {"million a", std::string(1000000, 'a'),
     "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
};

TEST(Sha256Test, DigestsOfTheStandardsExamples) {
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.name);
        EXPECT_EQ(Sha256Hex(v.message), v.digest);
        // The same bytes in pieces of 1, 55, 63 and 64 bytes.
        for (std::size_t piece : {1u, 55u, 63u, 64u}) {
            if (v.message.size() > 2000 && piece == 1)
                continue;
            Sha256 sha;
            for (std::size_t at = 0; at < v.message.size(); at += piece)
                sha.Update(std::string_view(v.message).substr(at, piece));
            EXPECT_EQ(sha.HexDigest(), v.digest) << "pieces of " << piece;
        }
    }
}

}  // namespace
}  // namespace morvane
