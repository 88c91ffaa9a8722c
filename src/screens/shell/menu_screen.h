#pragma once
// メニュー: the main window. Opens a year through the start-up dialog, leads to
// every screen, and leaves the year (quit or switch) with the save question.

#include <functional>

#include "screens/common/menu_links.h"
#include "screens/common/program_state.h"
#include "ui/ui.h"

namespace screens {

class NotebookScreen;

class MenuScreen : public ui::Form {
  public:
    MenuScreen(ui::Application& app, ProgramState& state, NotebookScreen& notebook);

    void SetLinks(MenuLinks links);
    // Called when the program is to end (the start-up dialog's 終了, or 終　了).
    std::function<void()> OnQuit;
    // False after a year could not be read: nothing of it will be saved.
    bool YearUsable() const { return year_usable_; }

    ui::Label& menuTitle;
    ui::Panel& yearPanel;
    ui::GroupBox& screensBox;
    ui::Button& settingsButton;         // 初期設定
    ui::Button& journalButton;          // 仕訳日記帳
    ui::Button& ledgerButton;           // 勘定元帳
    ui::Button& profitLossButton;       // 損益計算書
    ui::Button& balanceSheetButton;     // 貸借対照表
    ui::Button& incomeBreakdownButton;  // 収入の内訳
    ui::Button& rentRollButton;         // 家賃台帳
    ui::Button& consumptionTaxButton;   // 消費税
    ui::Button& monthlyListButton;      // 月別残高一覧表
    ui::Button& trialBalanceButton;     // 合計残高試算表
    ui::Button& depreciationButton;     // 減価償却
    ui::GroupBox& beforeYearBox;
    ui::Button& carryOverButton;  // 前年初期設定の引継ぎ
    ui::Panel& carryOverNote;
    ui::Label& carryOverText;
    ui::Label& settingsHint;
    ui::Button& notebookButton;       // 雑記帳の読み書き
    ui::Button& statementPdfButton;   // 決算書PDF
    ui::Button& statementEtaxButton;  // e-Tax
    ui::Panel& leavePanel;
    ui::Button& otherYearButton;  // 別の年次の処理
    ui::Panel& otherYearNote;
    ui::Label& otherYearText;
    ui::Button& quitButton;  // 終　了

    // Enables 収入の内訳 and 消費税 from the tenants and the tax mode.
    void RefreshTenantAndTaxButtons();
    // 前年初期設定の引継ぎ into the open year (menu_carry_over.cpp).
    void CarryOver();
    // Enables 消費税 in bold exactly in the simplified tax mode.
    void RefreshTaxButton();

  private:
    void Layout();
    void FormCreate();
    void FormShow();
    bool OpenYear();
    void LoadYear();
    void LeaveYear(bool switching);
    bool SaveBeforeLeaving();
    bool AnythingChanged() const;
    // A damaged history: the year is changed only after a new history is started.
    bool AcceptJournalLog();
    void Quit();
    void Open(const std::function<void()>& action, bool hideMenu);
    void ApplyLinks();

    ProgramState& state_;
    NotebookScreen& notebook_;
    MenuLinks links_;
    bool year_usable_ = false;
};

}  // namespace screens
