#pragma once
// 決算書明細.txt in the year folder: what the statement needs and the journal does
// not hold (statement_details.h), CP932, CR LF, one record a line. The first
// field names the record; texts are in double quotes (quotes inside in pairs,
// as the other files write them), numbers without separators:
//   O,"フリガナ","職業",事業的規模                 事業的規模 1 = declared, 0 = not
//   A,"事務所所在地","氏名","電話番号"              依頼税理士等
//   P,番号,"貸家貸地等の別","用途","所在地","貸付面積",棟数,室数
//   T,"賃借人","住所",物件番号,YYYY/MM,YYYY/MM,変更月,変更後月額,"用途","貸付面積"
//                                                  the room's area only when given (a line
//                                                  without it is read as before)
//   R,"住所","氏名","賃借物件",権利金,更新料,賃借料,必要経費算入額
//   I,"住所","氏名",期末現在の借入金等の金額,本年中の借入金利子,必要経費算入額
//   F,"住所","氏名",本年中の報酬等の金額,必要経費算入額,源泉徴収税額
//   S,"本年中における特殊事情の一行"
//   L,土地等を取得するために要した負債の利子       written only when not 0
//   E,"税務署番号","利用者識別番号","登録日"        e-Tax: 5 digits of an office, 16 digits,
//                                                  the invoice registration day YYYY/MM/DD
//                                                  (written only when given; a line
//                                                  without it is read as before)
// 用途 is "住宅用" or "住宅用以外" ("" on a T line: the property's); 物件番号 1..999
// names a P line (0: none); the contract's YYYY/MM may be empty; 変更月 0..11
// (0: no change), the rent from the month after it being 変更後月額; amounts whole
// yen of at most 12 digits; 貸付面積 "1200㎡" (a P line of an older file may hold
// any text). O, A, E and L at most once; blank lines are skipped.
// The control file does not name it: a year without it has empty details.

#include <optional>
#include <string>
#include <string_view>

#include "core/books/statement_details.h"

namespace morvane {

inline constexpr std::string_view kDetailsFileName = "決算書明細.txt";
inline constexpr std::string_view kDetailsBakFileName = "決算書明細.BAK";
// Amounts of the details have at most 12 digits.
inline constexpr DetailYen kDetailYenLimit = 999999999999;
inline constexpr int kDetailYenDigits = 12;
// Property numbers run from 1 to this.
inline constexpr int kPropertyNumberLimit = 999;
// 棟数 and 室数 at most this.
inline constexpr int kPropertyCountLimit = 9999;

// The details of the file. A malformed line throws ConversionError naming the
// file and the line; the file cannot be read: IoError.
StatementDetails ReadDetailsFile(const std::string& path);
// The same over the file's bytes (path only names it in errors).
StatementDetails ParseDetailsFileBytes(const std::string& bytes, const std::string& path);

// The file's bytes: CP932, CR LF. A value the reader would refuse or read back
// differently (a line break or an odd quote in a text, an amount out of range)
// throws ConversionError before anything is written.
std::string BuildDetailsFileBytes(const StatementDetails& details);

// "2016/04" as a year and month; nothing for a text that is no such month.
// Empty gives the empty YearMonth.
std::optional<YearMonth> ParseYearMonthText(std::string_view text);
std::string YearMonthText(const YearMonth& ym);  // "2016/04", "" for year 0

}  // namespace morvane
