#pragma once
// 決算書の明細: what the blue-return statement needs beyond the journal and the
// tenant list: the owner's フリガナ and 職業, 事業的規模 as declared, the tax
// accountant (依頼税理士等), the year's 特殊事情, the payees of 地代家賃,
// 借入金利子 (lenders other than banks) and 税理士・弁護士等の報酬, and the
// e-Tax registration (税務署番号, 利用者識別番号). A field
// reaches the books when it is left or confirmed with Enter; the tables change
// with their buttons. Opened modally from the settings screen for each use.

#include "screens/common/program_state.h"
#include "screens/common/record_table.h"
#include "ui/ui.h"

namespace screens {

class DetailsScreen : public ui::Form {
  public:
    DetailsScreen(ui::Application& app, ProgramState& state);

    ui::GroupBox& ownerGroup;
    ui::Label& ownerKanaLabel;
    ui::Edit& ownerKana;  // フリガナ
    ui::Label& occupationLabel;
    ui::Edit& occupation;         // 職業
    ui::CheckBox& scaleDeclared;  // 事業的規模
    ui::GroupBox& accountantGroup;
    ui::Label& accountantAddressLabel;
    ui::Edit& accountantAddress;  // 事務所所在地
    ui::Label& accountantNameLabel;
    ui::Edit& accountantName;  // 氏名
    ui::Label& accountantPhoneLabel;
    ui::Edit& accountantPhone;  // 電話番号
    ui::GroupBox& notesGroup;
    ui::Memo& notes;  // 本年中における特殊事情
    ui::GroupBox& rentGroup;
    RecordTable rentPayees;  // 地代家賃の内訳
    ui::GroupBox& interestGroup;
    RecordTable interestPayees;  // 借入金利子の内訳
    ui::GroupBox& feeGroup;
    RecordTable feePayees;  // 税理士・弁護士等の報酬・料金の内訳
    ui::GroupBox& etaxGroup;
    ui::Label& taxOfficeLabel;
    ui::Edit& taxOffice;  // 税務署番号
    ui::Label& taxOfficeName;
    ui::Label& etaxUserLabel;
    ui::Edit& etaxUser;  // 利用者識別番号
    ui::Label& registeredLabel;
    ui::Edit& registered;  // 適格請求書発行事業者の登録日
    ui::Label& landInterestLabel;
    ui::Edit& landInterest;  // 土地等を取得するために要した負債の利子
    ui::Label& keyHelp;
    ui::Button& closeButton;  // 閉じる

  private:
    void Layout();
    void WireEvents();
    void FormShow();
    std::vector<ui::Edit*> TextFields() const;
    std::string& ValueOf(const ui::Edit& field);
    std::size_t LimitOf(const ui::Edit& field) const;
    bool StoreText(ui::Edit& field);
    bool StoreLandInterest();
    void TextKeyPress(ui::Edit& field, char32_t& ch);
    bool StoreNotes();
    void ShowOfficeName();
    void CloseClick();

    // A payee table over one list of the details: its rows, a payee put in
    // (appended at its end) or removed, the year marked to save.
    template <class Payee>
    TableRecords PayeeRecords(std::vector<Payee> morvane::StatementDetails::*list,
                              std::vector<std::string> (*row)(const Payee&),
                              Payee (*payee)(const std::vector<std::string>&));

    morvane::Books& books_;
    bool loading_ = false;
};

}  // namespace screens
