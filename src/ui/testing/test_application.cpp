/*
 * A headless Application for tests. Modal forms are matched by name to queued scripts: ShowModal
 * pops the next script for that name, makes the form visible, runs the script and returns the
 * modal result the form is left with. File boxes answer from a queue, Show records forms for
 * VisibleForm, and the destructor fails the test for each script that was never used.
 */
#include "ui/testing/test_application.h"

#include <gtest/gtest.h>

#include "ui/form.h"

namespace ui::testing {

TestApplication::TestApplication() = default;

TestApplication::~TestApplication() {
    VerifyAllModalsShown();
}

void TestApplication::ExpectModal(const std::string& form_name, ModalScript script) {
    // Scripts are queued per form name, so two ExpectModal calls for one name serve two ShowModal
    // calls in order.
    scripts_[form_name].push_back(std::move(script));
}

void TestApplication::VerifyAllModalsShown() {
    for (auto& [name, queue] : scripts_) {
        if (!queue.empty())
            ADD_FAILURE() << "expected modal form " << name << " was not shown";
        queue.clear();
    }
}

ModalResult TestApplication::ShowModal(Form& form) {
    // Recorded before matching, so ModalsShown also lists unexpected forms.
    modals_shown_.push_back(form.Name());
    auto it = scripts_.find(form.Name());
    if (it == scripts_.end() || it->second.empty()) {
        ADD_FAILURE() << "unexpected modal form " << form.Name() << " \"" << form.Caption() << "\"";
        // An unexpected form is never made visible and counts as cancelled.
        return ModalResult::Cancel;
    }
    ModalScript script = std::move(it->second.front());
    it->second.pop_front();

    ModalScope scope(*this);
    form.SetModal(true);
    form.SetModalResult(ModalResult::None);
    Dispatch([&] { form.SetVisible(true); });
    // A form that already has a result after becoming visible skips its script.
    if (form.ModalResult() == ModalResult::None)
        script(form);
    if (form.ModalResult() == ModalResult::None) {
        ADD_FAILURE() << "modal form " << form.Name() << " is still open after its script";
        // A script that leaves the form open fails the test, and the form is forced to Cancel so
        // that ShowModal still returns.
        form.SetModalResult(ModalResult::Cancel);
    }
    const ModalResult result = form.ModalResult();
    Dispatch([&] { form.SetVisible(false); });
    form.SetModal(false);
    return result;
}

std::optional<std::string> TestApplication::ChooseFileToOpen(const std::string& title,
                                                             const std::string&) {
    if (files_.empty()) {
        ADD_FAILURE() << "unexpected file box " << title;
        return std::nullopt;
    }
    // A queued nullopt is returned as is.
    std::optional<std::string> path = std::move(files_.front());
    files_.pop_front();
    return path;
}

void TestApplication::Show(Form& form) {
    shown_.insert(&form);
    Dispatch([&] { form.SetVisible(true); });
}

Form* TestApplication::VisibleForm(const std::string& name) const {
    // Only forms passed to Show and not since forgotten are searched; forms shown through
    // ShowModal are not in shown_.
    for (Form* form : shown_)
        if (form->Name() == name && form->Visible())
            return form;
    return nullptr;
}

void TestApplication::ProcessEvents() {
    if (OnProcessEvents)
        OnProcessEvents();
}

void TestApplication::Hide(Form& form) {
    Dispatch([&] { form.SetVisible(false); });
}

}  // namespace ui::testing
