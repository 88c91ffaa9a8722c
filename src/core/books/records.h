#pragma once
// The record types of the open year. Field names and order follow the files.

#include <array>
#include <cstdint>
#include <string>

namespace morvane {

using Extended = long double;

// One journal row (仕訳).
struct TSwkArray {
    std::string Fusen;     // 付箋: "" or "x" or the screen's own mark
    std::string SerNo;     // 連番, 1-based decimal
    std::string DenNo;     // 伝票
    std::string MonDay;    // MM/DD, empty for a comment row
    std::string KariCode;  // 借方
    std::string KariName;
    std::string KariKin;   // "#,0"
    std::string KasiCode;  // 貸方
    std::string KasiName;
    std::string KasiKin;  // "#,0"
    std::string Comnt;    // 摘要

    bool operator==(const TSwkArray&) const = default;
};

// One journal model (仕訳モデル).
struct TSwkMdlArray {
    std::string KariCode;
    std::string KariName;
    std::string KariKin;
    std::string KasiCode;
    std::string KasiName;
    std::string KasiKin;
    std::string Comnt;

    bool operator==(const TSwkMdlArray&) const = default;
};

constexpr int kPeriods = 14;  // 0 = year bucket, 1..13 = work buckets
constexpr int kKinds = 3;     // 0 debit, 1 credit, 2 balance

using TotKinTable = std::array<std::array<Extended, kKinds>, kPeriods>;

// One account (勘定科目).
struct TCtrlArray {
    std::string Code;  // four characters; a three-digit code carries a trailing blank
    std::string Name;
    std::string Memo;
    std::int32_t Attr = 0;      // level code 11, 12, 21, 22, 31, 32
    std::int32_t TotLvl = -1;   // index of the parent account, -1 at the top
    std::int32_t CnoUseSu = 0;  // use count
    Extended KisyuZanF = 0;     // opening balance, -1 where the account has none
    TotKinTable TotKin{};

    bool operator==(const TCtrlArray&) const = default;
};

// One general-ledger line.
struct TMotoArray {
    std::string SerNo;
    std::string DenNo;
    std::string MonDay;
    std::string AiteName;
    std::string Comnt;
    std::string KariMoney;
    std::string KasiMoney;
    std::string ZanMoney;

    bool operator==(const TMotoArray&) const = default;
};

// One profit-and-loss line.
struct TSonekiArray {
    std::string Code;
    std::string Name;
    Extended KingakF = 0;
};

// One balance-sheet line.
struct TTaisyakuArray {
    std::string Code;
    std::string Name;
    std::int32_t CountC = 0;
    Extended KinBgnF = 0;
    Extended KinEndF = 0;
};

// One tenant (賃借人).
struct TTenantSyuArray {
    std::string TSName;
    std::string TSKikan;
    std::string TSYachin;
    std::string TSSikikin;
    std::array<std::string, 13> TSKeika;
    std::int32_t TSNameLng = 0;
    std::int32_t TSBgnTuki = -1;
    Extended TSYachinF = 0;
    Extended TSReikinF = 0;
    Extended TSSonotaF = 0;
    Extended TSSikiUkeF = 0;
    Extended TSSikiKaeF = 0;
    Extended TSSikikinF = 0;

    bool operator==(const TTenantSyuArray&) const = default;
};

void ClearTenantSums(TTenantSyuArray& tenant);

// One registered year.
struct TYearArray {
    std::string Seireki;  // folder name "Y" + four digits
    std::int32_t Wareki = 0;
};

}  // namespace morvane
