#pragma once
// 物件の一覧: the rented properties of the statement's 不動産所得の収入の内訳
// (number, 貸家貸地等の別, 用途, 所在地, 貸付面積, 棟数, 室数), which the tenants'
// details refer to by number. Opened modally from the tenant screen.

#include "screens/common/program_state.h"
#include "screens/common/record_table.h"
#include "ui/ui.h"

namespace screens {

class PropertyScreen : public ui::Form {
  public:
    PropertyScreen(ui::Application& app, ProgramState& state);

    ui::Label& listLabel;
    ui::Label& help;
    ui::Button& closeButton;  // 閉じる
    RecordTable properties;

  private:
    TableRecords Records();
    std::string Put(int index, const std::vector<std::string>& values);
    std::string Remove(int index);

    morvane::Books& books_;
};

}  // namespace screens
