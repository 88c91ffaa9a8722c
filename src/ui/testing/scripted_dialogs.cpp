/*
 * A Dialogs for tests that matches each shown message against a FIFO queue of expectations.
 * Expect* calls append to the queue. Info, Warning, Error and Confirm all go through Take, which
 * records the message, pops the front expectation, compares kind and text and returns the queued
 * answer. The destructor runs VerifyAllShown, so expectations that are never used fail the test.
 */
#include "ui/testing/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace ui::testing {

const char* KindName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Info:
            return "information";
        case MessageKind::Warning:
            return "warning";
        case MessageKind::Error:
            return "error";
        case MessageKind::Confirm:
            return "question";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

ScriptedDialogs::~ScriptedDialogs() {
    VerifyAllShown();
}

void ScriptedDialogs::ExpectInfo(std::string text) {
    // Messages that are not questions queue Yes as their answer; Take returns it, but Info,
    // Warning and Error discard it.
    expected_.push_back({MessageKind::Info, std::move(text), Answer::Yes});
}

void ScriptedDialogs::ExpectWarning(std::string text) {
    expected_.push_back({MessageKind::Warning, std::move(text), Answer::Yes});
}

void ScriptedDialogs::ExpectError(std::string text) {
    expected_.push_back({MessageKind::Error, std::move(text), Answer::Yes});
}

void ScriptedDialogs::ExpectConfirm(std::string text, Answer answer) {
    expected_.push_back({MessageKind::Confirm, std::move(text), answer});
}

void ScriptedDialogs::ExpectInfoStartingWith(std::string prefix) {
    expected_.push_back({MessageKind::Info, std::move(prefix), Answer::Yes, true});
}

void ScriptedDialogs::VerifyAllShown() {
    for (const Expected& e : expected_)
        ADD_FAILURE() << "expected " << KindName(e.kind) << " message was not shown: \"" << e.text
                      << "\"";
    expected_.clear();
}

void ScriptedDialogs::Info(const std::string& text) {
    Take({MessageKind::Info, text, {}, {}});
}
void ScriptedDialogs::Warning(const std::string& text) {
    Take({MessageKind::Warning, text, {}, {}});
}
void ScriptedDialogs::Error(const std::string& text) {
    Take({MessageKind::Error, text, {}, {}});
}

Answer ScriptedDialogs::Confirm(const std::string& text, Buttons buttons, std::optional<Point> at) {
    return Take({MessageKind::Confirm, text, buttons, at});
}

Answer ScriptedDialogs::Take(const Message& m) {
    // Recorded before matching, so Shown also lists unexpected and mismatched messages.
    shown_.push_back(m);
    if (expected_.empty()) {
        ADD_FAILURE() << "unexpected " << KindName(m.kind) << " message: \"" << m.text << "\"";
        // Each failure answers No.
        return Answer::No;
    }
    const Expected e = expected_.front();
    // The front expectation is used up even when it does not match, so each message consumes
    // exactly one expectation.
    expected_.pop_front();
    // A prefix expectation uses starts_with: "Saved as " fits "Saved as a.txt".
    const bool textFits = e.prefixOnly ? m.text.starts_with(e.text) : e.text == m.text;
    if (e.kind != m.kind || !textFits) {
        ADD_FAILURE() << "unexpected " << KindName(m.kind) << " message: \"" << m.text << "\"\n"
                      << "expected " << KindName(e.kind) << " message: \"" << e.text << "\"";
        return Answer::No;
    }
    // A queued Cancel is accepted only when the question offers YesNoCancel.
    if (e.answer == Answer::Cancel && m.buttons != Buttons::YesNoCancel) {
        ADD_FAILURE() << "the question \"" << m.text << "\" has no Cancel button";
        return Answer::No;
    }
    return e.answer;
}

}  // namespace ui::testing
