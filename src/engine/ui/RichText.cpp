/*
 * Scans the source once, gathering plain characters in a buffer and cutting a run whenever a
 * recognised tag changes the style. The tag readers return the length to skip, with 0 meaning that
 * the '<' is ordinary text. Bold is a depth count while colours and links are separate stacks, so
 * tags of different kinds may overlap without closing in strict order.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {

// Returns -1 for a character that is no hex digit, which ends the digit scan in ReadColorTag. The
// cast to unsigned char matters because std::tolower is undefined for negative values other than
// EOF.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') {
        return lower - 'a' + 10;
    }
    return -1;
}

// Reads "<color=#RRGGBB>" or "<color=#RRGGBBAA>" at pos; returns the tag length, 0 if it is not one.
std::size_t ReadColorTag(const std::string& s, std::size_t pos, glm::vec4& color) {
    static const std::string prefix = "<color=#";
    if (s.compare(pos, prefix.size(), prefix) != 0) {
        return 0;
    }
    const std::size_t start = pos + prefix.size();
    std::size_t end = start;
    while (end < s.size() && HexDigit(s[end]) >= 0) {
        ++end;
    }
    const std::size_t digits = end - start;
    if ((digits != 6 && digits != 8) || end >= s.size() || s[end] != '>') {
        return 0;
    }
    // Alpha stays 1 when six digits are given. Each pair makes one channel: "80" is 8 * 16 + 0 =
    // 128, or about 0.502.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < digits / 2; ++i) {
        const int value = HexDigit(s[start + 2 * i]) * 16 + HexDigit(s[start + 2 * i + 1]);
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return end + 1 - pos;
}

// Reads "<link=\"id\">" or "<link=id>" at pos; returns the tag length, 0 if it is not one.
std::size_t ReadLinkTag(const std::string& s, std::size_t pos, std::string& id) {
    static const std::string prefix = "<link=";
    if (s.compare(pos, prefix.size(), prefix) != 0) {
        return 0;
    }
    std::size_t start = pos + prefix.size();
    const bool quoted = start < s.size() && s[start] == '"';
    if (quoted) {
        ++start;
    }
    // The quoted form must end in a quote directly followed by '>'. An empty id is refused in both
    // forms.
    const std::size_t end = s.find(quoted ? "\">" : ">", start);
    if (end == std::string::npos || end == start) {
        return 0;
    }
    id = s.substr(start, end - start);
    // The id has been written by now even if it is refused, so callers may use it only when the
    // length is not 0. Without quotes a space is refused too.
    if (id.find_first_of(quoted ? "\"<>" : "\"<> ") != std::string::npos) {
        return 0;
    }
    // Adds the closing characters: <link=a> gives 7 + 1 = 8, and the quoted form gives 8 + 2 = 10.
    return end + (quoted ? 2 : 1) - pos;
}

bool StartsWith(const std::string& s, std::size_t pos, const char* tag) {
    return s.compare(pos, std::char_traits<char>::length(tag), tag) == 0;
}

} // namespace

std::vector<TextRun> ParseRichText(const std::string& source, bool baseBold) {
    std::vector<TextRun> runs;
    int boldDepth = 0;
    std::vector<glm::vec4> colors;
    std::vector<std::string> links;
    std::string current;

    // Has to run before a style changes, since it gives the buffered text the style in force at
    // that moment. Neighbours of equal style are joined, so "a<b></b>b" comes out as the single
    // run "ab".
    auto flush = [&] {
        if (current.empty()) {
            return;
        }
        TextRun run{current, baseBold || boldDepth > 0,
                    colors.empty() ? std::nullopt : std::optional<glm::vec4>(colors.back()),
                    links.empty() ? std::nullopt : std::optional<std::string>(links.back())};
        if (!runs.empty() && runs.back().SameStyle(run)) {
            runs.back().text += run.text;
        } else {
            runs.push_back(std::move(run));
        }
        current.clear();
    };

    std::size_t pos = 0;
    while (pos < source.size()) {
        if (source[pos] == '<') {
            glm::vec4 color;
            if (StartsWith(source, pos, "<b>")) {
                flush();
                ++boldDepth;
                pos += 3;
                continue;
            }
            // The depth counts opened tags and not baseBold, so a stray closing tag in bold base
            // text falls through and is kept as text.
            if (StartsWith(source, pos, "</b>") && boldDepth > 0) {
                flush();
                --boldDepth;
                pos += 4;
                continue;
            }
            if (std::size_t length = ReadColorTag(source, pos, color)) {
                flush();
                colors.push_back(color);
                pos += length;
                continue;
            }
            if (StartsWith(source, pos, "</color>") && !colors.empty()) {
                flush();
                colors.pop_back();
                pos += 8;
                continue;
            }
            std::string link;
            if (std::size_t length = ReadLinkTag(source, pos, link)) {
                flush();
                links.push_back(std::move(link));
                pos += length;
                continue;
            }
            if (StartsWith(source, pos, "</link>") && !links.empty()) {
                flush();
                links.pop_back();
                pos += 7;
                continue;
            }
        }
        // Reached by ordinary characters and by a '<' that starts no accepted tag; the rest of
        // such a tag follows one character at a time.
        current += source[pos];
        ++pos;
    }
    // Emits the text after the last tag, including text under tags left open.
    flush();
    return runs;
}

} // namespace engine
