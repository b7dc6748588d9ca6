// Reading the writing out of an SVG: <text> and <tspan> with the presentation attributes and
// style declarations that matter for drawing them (font-size, fill, fill-opacity, opacity,
// text-anchor, font-weight, display, visibility) and the transforms of their groups.
//
// Whitespace follows what browsers do for xml:space="default": newlines and tabs become
// spaces, runs of spaces collapse, the ends of a <text> are trimmed. (tinyxml2 drops text
// nodes that are nothing but spaces, so "<tspan>a</tspan> <tspan>b</tspan>" reads "ab".)
#include <tinyxml2.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/backend/sdl_svg.h"

namespace star::sdl {
namespace {

constexpr float kPi = 3.14159265358979f;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A length in user units: a number with an optional unit (px, pt, em relative to `em`).
std::optional<float> ParseLength(std::string_view text, float em) {
    const std::string s(Trim(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return std::nullopt;
    const std::string_view unit = Trim(end);
    if (unit.empty() || unit == "px") return v;
    if (unit == "em") return v * em;
    // CSS counts 96 pixels and 72 points to the inch, so 12pt is 16.
    if (unit == "pt") return v * 96.f / 72.f;
    return std::nullopt;  // percentages and print units are not used by our art
}

// The first value of a list attribute ("10 20 30" or "10,20").
std::optional<float> FirstLength(const char* attr, float em) {
    if (!attr) return std::nullopt;
    std::string_view s = Trim(attr);
    const size_t cut = s.find_first_of(" ,\t\n");
    return ParseLength(s.substr(0, cut), em);
}

// The value of a hex digit in either case, or -1, on which ParsePaint rejects the whole colour.
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// A paint value; `none` yields a colour with alpha 0. nullopt when it cannot be read.
std::optional<Color> ParsePaint(std::string_view text) {
    const std::string_view s = Trim(text);
    // Text with such a paint is still measured by DrawText and takes up its width; only its pixels
    // have no weight.
    if (s == "none" || s == "transparent") return Color{0, 0, 0, 0};
    if (!s.empty() && s[0] == '#') {
        int v[6] = {};
        const size_t n = s.size() - 1;
        if (n != 3 && n != 6) return std::nullopt;
        for (size_t i = 0; i < n; ++i)
            if ((v[i] = Hex(s[i + 1])) < 0) return std::nullopt;
        // Dividing by 15 equals doubling the digit: the 8 in #f80 gives 8 / 15, the same as 0x88 /
        // 255.
        if (n == 3) return Color{v[0] / 15.f, v[1] / 15.f, v[2] / 15.f, 1};
        return Color{(v[0] * 16 + v[1]) / 255.f, (v[2] * 16 + v[3]) / 255.f,
                     (v[4] * 16 + v[5]) / 255.f, 1};
    }
    if (s.starts_with("rgb(") && s.ends_with(")")) {
        float c[3];
        std::string inner(s.substr(4, s.size() - 5));
        const char* p = inner.c_str();
        for (float& ch : c) {
            char* end = nullptr;
            ch = std::strtof(p, &end);
            if (end == p) return std::nullopt;
            p = end;
            if (*p == '%') {
                ch *= 2.55f;
                ++p;
            }
            while (*p == ',' || std::isspace(static_cast<unsigned char>(*p))) ++p;
        }
        return Color{c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, 1};
    }
    static const struct {
        const char* name;
        Color color;
    } named[] = {{"black", {0, 0, 0, 1}},
                 {"white", {1, 1, 1, 1}},
                 {"red", {1, 0, 0, 1}},
                 {"green", {0, 128 / 255.f, 0, 1}},
                 {"blue", {0, 0, 1, 1}},
                 {"yellow", {1, 1, 0, 1}},
                 {"gray", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
                 {"grey", {128 / 255.f, 128 / 255.f, 128 / 255.f, 1}},
                 {"orange", {1, 165 / 255.f, 0, 1}},
                 {"purple", {128 / 255.f, 0, 128 / 255.f, 1}}};
    // Names match in lower case only; an unlisted one returns nullopt, and ApplyProperty then
    // keeps the inherited fill.
    for (const auto& n : named)
        if (s == n.name) return n.color;
    return std::nullopt;
}

// An SVG transform list ("translate(10 20) scale(2)"), composed left to right.
Affine ParseTransform(std::string_view text) {
    Affine m;
    std::string s(text);
    const char* p = s.c_str();
    while (*p) {
        while (*p && (std::isspace(static_cast<unsigned char>(*p)) || *p == ',')) ++p;
        const char* name = p;
        while (std::isalpha(static_cast<unsigned char>(*p))) ++p;
        const std::string fn(name, p);
        while (std::isspace(static_cast<unsigned char>(*p))) ++p;
        // A malformed list ends here, and the functions read so far still count.
        if (fn.empty() || *p != '(') break;
        ++p;
        float v[6] = {};
        int n = 0;
        // Whatever strtof cannot read, commas included, is skipped one character at a time, so
        // "10,20" and "10 20" give the same numbers. Numbers after the sixth are consumed but not
        // stored.
        while (*p && *p != ')') {
            char* end = nullptr;
            const float x = std::strtof(p, &end);
            if (end == p) {
                ++p;
                continue;
            }
            if (n < 6) v[n++] = x;
            p = end;
        }
        if (*p == ')') ++p;
        Affine t;
        if (fn == "matrix" && n == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (fn == "translate" && n >= 1) {
            t.tx = v[0];
            t.ty = n >= 2 ? v[1] : 0;
        } else if (fn == "scale" && n >= 1) {
            t.a = v[0];
            t.d = n >= 2 ? v[1] : v[0];
        } else if (fn == "rotate" && n >= 1) {
            const float r = v[0] * kPi / 180.f, cs = std::cos(r), sn = std::sin(r);
            const Affine rot{cs, sn, -sn, cs, 0, 0};
            // Rotation about a point, read from the right: move the point to the origin, rotate,
            // move it back.
            if (n >= 3)
                t = Affine{1, 0, 0, 1, v[1], v[2]} * rot * Affine{1, 0, 0, 1, -v[1], -v[2]};
            else
                t = rot;
        } else if (fn == "skewX" && n >= 1) {
            t.c = std::tan(v[0] * kPi / 180.f);
        } else if (fn == "skewY" && n >= 1) {
            t.b = std::tan(v[0] * kPi / 180.f);
        }
        // Multiplying on the right makes the last function listed act on the coordinates first:
        // "translate(10 0) scale(2)" takes x = 5 to 10 + 10 = 20.
        m = m * t;
    }
    return m;
}

// The inherited text style, plus the non-inherited bits that still hide or fade a subtree.
struct Style {
    float size = 16;
    Color fill = Color::Black();
    float fillOpacity = 1;
    float opacity = 1;     // product of the ancestors' opacity (approximates group fading)
    float ownOpacity = 1;  // this element's opacity, folded into `opacity` by StyleOf
    float anchor = 0;
    bool bold = false;
    bool hidden = false;
};

// Folds one property into st. Names it does not know are ignored, which lets StyleOf pass in every
// attribute of an element, and a value that cannot be read leaves the earlier setting in place.
void ApplyProperty(Style& st, std::string_view name, std::string_view value) {
    value = Trim(value);
    if (name == "font-size") {
        // st.size still holds the earlier size here, so 1.5em on an inherited 16 gives 24.
        if (auto v = ParseLength(value, st.size); v && *v > 0) st.size = *v;
    } else if (name == "fill") {
        if (auto c = ParsePaint(value)) st.fill = *c;
    } else if (name == "fill-opacity" || name == "opacity") {
        char* end = nullptr;
        const std::string v(value);
        float f = std::strtof(v.c_str(), &end);
        if (end == v.c_str()) return;
        if (*end == '%') f /= 100.f;
        f = std::fmin(1.f, std::fmax(0.f, f));
        // opacity is parked in ownOpacity and not multiplied in yet, so that a style declaration
        // replaces the attribute of the same element; multiplying here would count both.
        if (name == "opacity")
            st.ownOpacity = f;
        else
            st.fillOpacity = f;
    } else if (name == "text-anchor") {
        if (value == "start")
            st.anchor = 0;
        else if (value == "middle")
            st.anchor = 0.5f;
        else if (value == "end")
            st.anchor = 1;
    } else if (name == "font-weight") {
        // Numeric weights count as bold from 600 up, so 700 is bold and 500 is not; an unknown
        // word changes nothing.
        if (value == "bold" || value == "bolder")
            st.bold = true;
        else if (value == "normal" || value == "lighter")
            st.bold = false;
        else if (std::isdigit(static_cast<unsigned char>(value.empty() ? 'x' : value[0])))
            st.bold = std::atoi(std::string(value).c_str()) >= 600;
    } else if (name == "display" || name == "visibility") {
        if (value == "none" || value == "hidden" || value == "collapse") st.hidden = true;
    }
}

// Attributes first, then the style="" declarations, which win.
Style StyleOf(const tinyxml2::XMLElement& e, Style st) {
    // The copy brings along the parent's own value, which is already in opacity; left there, a
    // child without opacity under a parent at 0.5 would come out at 0.25.
    st.ownOpacity = 1;
    for (const tinyxml2::XMLAttribute* a = e.FirstAttribute(); a; a = a->Next())
        ApplyProperty(st, a->Name(), a->Value());
    if (const char* style = e.Attribute("style")) {
        std::string_view rest = style;
        while (!rest.empty()) {
            const size_t semi = rest.find(';');
            const std::string_view decl = rest.substr(0, semi);
            if (const size_t colon = decl.find(':'); colon != std::string_view::npos)
                ApplyProperty(st, Trim(decl.substr(0, colon)), decl.substr(colon + 1));
            if (semi == std::string_view::npos) break;
            rest.remove_prefix(semi + 1);
        }
    }
    st.opacity *= st.ownOpacity;
    return st;
}

// True when the axes are turned or slanted by more than the tolerance, which absorbs rounding in
// the products of several transforms; scaling and moving alone leave b and c at zero.
bool Rotated(const Affine& m) {
    return std::abs(m.b) > 1e-4f || std::abs(m.c) > 1e-4f;
}

// Fills one SvgText from a text element. Walk calls StartChunk, Element and Finish in that order,
// on a new reader for each element: Append drops text when no chunk exists, and Finish can trim
// only when everything has been read. The SvgText must outlive the reader, which holds a reference
// to it.
class TextReader {
  public:
    explicit TextReader(SvgText& out) : out_(out) {}

    // Goes through the children in document order and recurses into tspans, passing each its own
    // style. Text after a nested tspan returns to the outer style but goes into the latest chunk,
    // so it follows a tspan that was moved. Elements of other kinds are left out with their
    // content.
    void Element(const tinyxml2::XMLElement& e, const Style& style) {
        if (style.hidden) return;
        for (const tinyxml2::XMLNode* n = e.FirstChild(); n; n = n->NextSibling()) {
            if (const tinyxml2::XMLText* t = n->ToText()) {
                Append(t->Value(), style);
            } else if (const tinyxml2::XMLElement* child = n->ToElement()) {
                if (std::string_view(child->Name()) != "tspan") continue;
                const Style cs = StyleOf(*child, style);
                if (cs.hidden) continue;
                StartChunk(*child, cs, false);
                Element(*child, cs);
            }
        }
    }

    // A <text> always starts a chunk; a <tspan> does when it has a position of its own.
    void StartChunk(const tinyxml2::XMLElement& e, const Style& st, bool always) {
        const auto x = FirstLength(e.Attribute("x"), st.size);
        const auto y = FirstLength(e.Attribute("y"), st.size);
        const auto dx = FirstLength(e.Attribute("dx"), st.size);
        const auto dy = FirstLength(e.Attribute("dy"), st.size);
        if (!always && !x && !y && !dx && !dy) return;
        SvgChunk c;
        // For a text element a missing coordinate means 0; for a tspan it stays unset, which tells
        // DrawText to go on from the previous chunk's end.
        c.x = always && !x ? std::optional<float>(0) : x;
        c.y = always && !y ? std::optional<float>(0) : y;
        c.dx = dx.value_or(0);
        c.dy = dy.value_or(0);
        c.anchor = st.anchor;
        out_.chunks.push_back(std::move(c));
    }

    void Finish() {
        // Trim the end of the element, then drop what is empty.
        for (auto c = out_.chunks.rbegin(); c != out_.chunks.rend(); ++c) {
            // Working backwards, the search goes on past runs that turn out to be only spaces:
            // with "Hello" and " " the second is emptied, and done is set at "Hello".
            bool done = false;
            for (auto r = c->runs.rbegin(); r != c->runs.rend() && !done; ++r) {
                while (!r->text.empty() && r->text.back() == ' ') r->text.pop_back();
                done = !r->text.empty();
            }
            if (done) break;
        }
        for (SvgChunk& c : out_.chunks)
            std::erase_if(c.runs, [](const SvgRun& r) { return r.text.empty(); });
        std::erase_if(out_.chunks, [](const SvgChunk& c) { return c.runs.empty(); });
    }

  private:
    // Collapses whitespace and adds the text to the latest chunk. lastSpace_ carries over from
    // call to call, so "a " followed by " b" in another tspan gives a single space, kept by the
    // first.
    void Append(std::string_view text, const Style& st) {
        std::string collapsed;
        for (const char ch : text) {
            const bool space = ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t';
            if (space) {
                if (!lastSpace_) collapsed += ' ';
                lastSpace_ = true;
            } else {
                collapsed += ch;
                lastSpace_ = false;
            }
        }
        if (collapsed.empty() || out_.chunks.empty()) return;
        Color fill = st.fill;
        // opacity already holds the product of the ancestors, so a fill-opacity of 0.5 inside a
        // group at 0.5 gives 0.25; DrawText hands this alpha to BlendOver.
        fill.a *= st.fillOpacity * st.opacity;
        auto& runs = out_.chunks.back().runs;
        // Equal style extends the last run, so DrawText measures and renders it as one string
        // instead of rounding each part's width separately.
        if (!runs.empty() && runs.back().size == st.size && runs.back().fill == fill &&
            runs.back().bold == st.bold) {
            runs.back().text += collapsed;
            return;
        }
        runs.push_back({std::move(collapsed), st.size, fill, st.bold});
    }

    SvgText& out_;
    bool lastSpace_ = true;  // leading spaces of the element are dropped
};

// Descends depth first through g, a and switch elements, handing down the combined transform and
// style, and appends one SvgText for each text element that still has chunks after Finish. rotated
// can only turn from false to true here.
void Walk(const tinyxml2::XMLElement& e, const Affine& parent, const Style& parentStyle,
          std::vector<SvgText>& out, bool& rotated) {
    static constexpr std::string_view skipped[] = {"defs",     "symbol", "clipPath", "mask",
                                                   "pattern",  "marker", "title",    "desc",
                                                   "metadata", "style"};
    for (const tinyxml2::XMLElement* c = e.FirstChildElement(); c; c = c->NextSiblingElement()) {
        const std::string_view name = c->Name();
        bool skip = false;
        for (std::string_view s : skipped) skip = skip || name == s;
        if (skip) continue;
        const Style st = StyleOf(*c, parentStyle);
        if (st.hidden) continue;
        Affine m = parent;
        if (const char* t = c->Attribute("transform")) m = parent * ParseTransform(t);
        if (name == "text") {
            SvgText text;
            text.transform = m;
            TextReader reader(text);
            reader.StartChunk(*c, st, true);
            reader.Element(*c, st);
            reader.Finish();
            if (text.chunks.empty()) continue;
            rotated = rotated || Rotated(m);
            out.push_back(std::move(text));
        } else if (name == "g" || name == "a" || name == "switch") {
            Walk(*c, m, st, out, rotated);
        }
    }
}

}  // namespace

// Starts from the style of the root itself, so a font-size on the svg element is inherited by the
// texts below it. The flag is cleared first, so a value from an earlier call does not survive.
std::vector<SvgText> ParseSvgText(const tinyxml2::XMLElement& root, bool& rotated) {
    std::vector<SvgText> out;
    rotated = false;
    Walk(root, Affine{}, StyleOf(root, Style{}), out, rotated);
    return out;
}

}  // namespace star::sdl
