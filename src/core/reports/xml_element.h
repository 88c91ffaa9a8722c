#pragma once
// A small XML element tree and its text. An element with neither text,
// attributes nor non-empty children is left out, so that a builder can write
// every box of a form and the boxes without a value vanish.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace morvane {

struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::string text;
    std::vector<XmlElement> children;
    bool keepEmpty = false;  // written even without content (a required element)

    // Appends a child (left out later when it is empty); returns *this.
    XmlElement& Add(XmlElement child);
    XmlElement& Attribute(std::string key, std::string value);
    bool Empty() const;
};

XmlElement Leaf(std::string name, std::string text);
XmlElement Group(std::string name, std::vector<XmlElement> children);

// &, <, > and (in attributes) " as entities; a CR as &#13; so it reads back.
std::string XmlEscape(std::string_view text, bool attribute);

// The UTF-8 declaration and the tree, one element per line, indented by depth.
std::string XmlDocument(const XmlElement& root);

}  // namespace morvane
