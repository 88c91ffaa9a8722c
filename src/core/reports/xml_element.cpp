/*
 * Builds XML element trees and writes them as indented text. Empty decides both which elements are
 * left out and when the self-closing form is used. Write recurses one depth per level, and
 * XmlDocument puts the declaration first.
 */
#include "core/reports/xml_element.h"

namespace morvane {

namespace {

void Write(const XmlElement& e, int depth, std::string& out) {
    // An empty element, and so a whole group of empty boxes, writes nothing.
    if (e.Empty())
        return;
    out.append(static_cast<std::size_t>(depth), ' ');
    out += '<' + e.name;
    for (const auto& [key, value] : e.attributes)
        out += ' ' + key + "=\"" + XmlEscape(value, true) + '"';
    // Only an element with attributes or keepEmpty gets here without text or children, giving e.g.
    // <a k="1"/>.
    if (e.text.empty() && e.children.empty()) {
        out += "/>\n";
        return;
    }
    out += '>';
    // Text stays on the tag's line; children start on a new line, and the closing tag is indented
    // only when a child was written.
    out += XmlEscape(e.text, false);
    bool nested = false;
    for (const XmlElement& child : e.children) {
        if (child.Empty())
            continue;
        if (!nested)
            out += '\n';
        nested = true;
        Write(child, depth + 1, out);
    }
    if (nested)
        out.append(static_cast<std::size_t>(depth), ' ');
    out += "</" + e.name + ">\n";
}

}  // namespace

XmlElement& XmlElement::Add(XmlElement child) {
    children.push_back(std::move(child));
    return *this;
}

XmlElement& XmlElement::Attribute(std::string key, std::string value) {
    attributes.emplace_back(std::move(key), std::move(value));
    return *this;
}

bool XmlElement::Empty() const {
    // keepEmpty makes the element, and any parent holding it, non-empty.
    if (keepEmpty || !text.empty() || !attributes.empty())
        return false;
    for (const XmlElement& child : children)
        if (!child.Empty())
            return false;
    return true;
}

XmlElement Leaf(std::string name, std::string text) {
    XmlElement e;
    e.name = std::move(name);
    e.text = std::move(text);
    return e;
}

XmlElement Group(std::string name, std::vector<XmlElement> children) {
    XmlElement e;
    e.name = std::move(name);
    e.children = std::move(children);
    return e;
}

std::string XmlEscape(std::string_view text, bool attribute) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '\r':
                out += "&#13;";
                break;
            case '"':
                // In text a quote is kept as is, since only attribute values are delimited by
                // quotes.
                out += attribute ? "&quot;" : "\"";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string XmlDocument(const XmlElement& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Write(root, 0, out);
    return out;
}

}  // namespace morvane
