// KOA220-4: 貸借対照表, the chart's level-1 balance-sheet lines by code: the
// form's fixed boxes for 100..270 and 400..420, its added lines for the chart's
// own 280..320 and 430..600.

#include <cmath>

#include "core/books/code_sets.h"
#include "core/books/text_fields.h"
#include "core/engine/stmt_work.h"
#include "core/reports/etax_pages.h"
#include "core/reports/etax_values.h"

namespace morvane {

namespace {

// Box numbers of ANG… (e.g. 60 → "ANG00060").
std::string Box(int number) {
    std::string digits = std::to_string(number);
    return "ANG" + std::string(5 - digits.size(), '0') + digits;
}

// The lines by code prefix; every prefix of the balance sheet has one line.
struct Lines {
    const std::vector<TTaisyakuArray>& t;
    const TTaisyakuArray* At(int prefix) const {
        // Each lookup scans every line; lines with a blank code are skipped before CodePrefix is
        // applied, and the first match wins.
        for (const TTaisyakuArray& line : t)
            if (!Trim(line.Code).empty() && CodePrefix(line.Code) == prefix)
                return &line;
        return nullptr;
    }
    Extended Opening(int prefix) const {
        const auto* line = At(prefix);
        // A prefix that has no line counts as 0 on both sides.
        return line ? line->KinBgnF : 0;
    }
    Extended Closing(int prefix) const {
        const auto* line = At(prefix);
        return line ? line->KinEndF : 0;
    }
};

// Fixed boxes of prefixes first..last: opening box o, closing box c, each +10 a line.
void FixedBoxes(const Lines& l, int first, int last, int openingBox, int closingBox,
                XmlElement& opening, XmlElement& closing) {
    for (int prefix = first; prefix <= last; ++prefix) {
        // Each prefix moves both boxes 10 further: for prefixes starting at 10 from boxes 60 and
        // 280, prefix 12 fills boxes 80 and 300.
        opening.Add(Yen(Box(openingBox + (prefix - first) * 10), l.Opening(prefix)));
        closing.Add(Yen(Box(closingBox + (prefix - first) * 10), l.Closing(prefix)));
    }
}

// The chart's own lines that have a name or an amount.
void AddedLines(const Lines& l, int first, int last, int group, int nameBox, int openingBox,
                int closingBox, XmlElement& side) {
    for (int prefix = first; prefix <= last; ++prefix) {
        const TTaisyakuArray* line = l.At(prefix);
        if (line == nullptr)
            continue;
        const std::string name = Trim(line->Name);
        // A line with no name and both amounts rounding to 0 adds nothing; each remaining line
        // adds its own group, reusing the same group, name and amount box numbers.
        if (name.empty() && std::llround(line->KinBgnF) == 0 && std::llround(line->KinEndF) == 0)
            continue;
        side.Add(Group(Box(group), {Leaf(Box(nameBox), EtaxText(name, 10)),
                                    Yen(Box(openingBox), line->KinBgnF, false),
                                    Yen(Box(closingBox), line->KinEndF, false)}));
    }
}

XmlElement Assets(const Lines& l) {
    XmlElement side = Group(Box(20), {});
    // The added lines go into the side group before the opening and closing groups.
    AddedLines(l, 28, 32, 25, 30, 240, 460, side);
    XmlElement opening = Group(Box(40), {MonthDayElement(Box(50), 1, 1)});
    XmlElement closing = Group(Box(260), {MonthDayElement(Box(270), 12, 31)});
    // Prefixes 10..27 fill opening boxes 60..230 and closing boxes 280..450.
    FixedBoxes(l, 10, 27, 60, 280, opening, closing);
    // Prefix 34 has both an opening box (250) and a closing box (480); prefix 33 has only a
    // closing box (470).
    opening.Add(Yen(Box(250), l.Opening(34), false));
    closing.Add(Yen(Box(470), l.Closing(33)));
    closing.Add(Yen(Box(480), l.Closing(34), false));
    return side.Add(std::move(opening)).Add(std::move(closing));
}

XmlElement LiabilitiesAndCapital(const Lines& l) {
    XmlElement side = Group(Box(490), {});
    AddedLines(l, 43, 60, 495, 500, 560, 640, side);
    XmlElement opening = Group(Box(510), {MonthDayElement(Box(520), 1, 1)});
    XmlElement closing = Group(Box(590), {MonthDayElement(Box(600), 12, 31)});
    // Prefixes 40..42 use opening boxes 530..550 and closing boxes 610..630; of 61..64, only 62
    // and 64 have opening boxes, while all four have closing boxes.
    FixedBoxes(l, 40, 42, 530, 610, opening, closing);
    opening.Add(Yen(Box(570), l.Opening(62)));
    opening.Add(Yen(Box(580), l.Opening(64), false));
    closing.Add(Yen(Box(650), l.Closing(61)));
    closing.Add(Yen(Box(660), l.Closing(62)));
    closing.Add(Yen(Box(670), l.Closing(63)));
    closing.Add(Yen(Box(680), l.Closing(64), false));
    return side.Add(std::move(opening)).Add(std::move(closing));
}

std::string Notes(const std::vector<std::string>& lines) {
    // The notes are joined by NotesText and limited to kNotesMaxChars.
    return EtaxText(NotesText(lines), kNotesMaxChars, true);
}

}  // namespace

XmlElement BalanceSheetPage(const EtaxSources& s) {
    const Lines l{s.figures.taisyaku};
    // The year parsed from TargetYear dates box 10 at December 31 of that year.
    const int year = ParseInt(s.books.TargetYear);
    XmlElement page = Group(
        "KOA220-4",
        {Group(Box(0), {EraDateElement(Box(10), year, 12, 31), Assets(l), LiabilitiesAndCapital(l),
                        Leaf(Box(690), Notes(s.books.Details.notes))})});
    page.Attribute("page", "1");
    return page;
}

}  // namespace morvane
