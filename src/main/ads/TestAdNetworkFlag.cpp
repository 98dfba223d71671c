/*
 * Turns a comma-separated text of key=value parts into optional values and lays them over existing
 * settings. Parse cuts the text at its commas, picks the field by key and has Number check the
 * value. The first bad part ends the parse with a message, so a caller gets a whole override or
 * none.
 */
#include "main/ads/TestAdNetworkFlag.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace ov::main {

namespace {

// A plain decimal number (digits with at most one point) from 0 to max.
std::optional<float> Number(const std::string& text, float max) {
    const auto points = std::count(text.begin(), text.end(), '.');
    const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
        return c == '.' || std::isdigit(static_cast<unsigned char>(c));
    });
    // Checking the characters first keeps out forms strtod would accept: signs, spaces, exponents,
    // hex, "inf" and "nan". When the points make up the whole length there is no digit: "" (0 of
    // 0) and "." (1 of 1) fail, while ".5" and "5." pass.
    if (!plain || points > 1 || static_cast<std::size_t>(points) == text.size()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // A very long run of digits overflows to infinity, which the finite check turns away.
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0.0 ||
        value > static_cast<double>(max)) {
        return std::nullopt;
    }
    return static_cast<float>(value);
}

} // namespace

std::optional<TestAdNetworkFlag::Override> TestAdNetworkFlag::Parse(const std::string& text,
                                                                    std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<Override> {
        if (error != nullptr) {
            *error = std::string("expected ") + VALUE_NAME +
                     " (fill and fail from 0 to 1, latency in seconds from 0 to 3600): " + why;
        }
        return std::nullopt;
    };
    if (text.empty()) {
        return fail("nothing given");
    }
    Override override;
    std::istringstream parts(text);
    for (std::string part; std::getline(parts, part, ',');) {
        const std::size_t equals = part.find('=');
        // Without an equals sign the whole part is the key and the value is empty, so "fill" alone
        // fails as a bad value.
        const std::string key = part.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : part.substr(equals + 1);
        std::optional<float>* target = key == "fill"      ? &override.fillRate
                                       : key == "latency" ? &override.latencySeconds
                                       : key == "fail"    ? &override.failureRate
                                                          : nullptr;
        if (target == nullptr) {
            return fail("unknown part \"" + part.substr(0, 40) + "\"");
        }
        // A filled target doubles as the record of keys already seen, because a value that fails
        // to parse ends the loop at once.
        if (target->has_value()) {
            return fail(key + " is given twice");
        }
        *target = Number(value, key == "latency" ? MAX_LATENCY_SECONDS : 1.0f);
        if (!target->has_value()) {
            return fail("bad value in \"" + part.substr(0, 40) + "\"");
        }
    }
    // getline yields no last empty part for "fill=1,", so the loop can't notice it. In
    // "fill=1,,fail=0" the empty part has an empty key and fails as unknown.
    if (!text.empty() && text.back() == ',') {
        return fail("a part is empty");
    }
    return override;
}

TestAdNetworkSettings TestAdNetworkFlag::Apply(TestAdNetworkSettings settings, const Override& override) {
    // Presence decides, not the value: a given 0 still replaces the setting.
    settings.fillRate = override.fillRate.value_or(settings.fillRate);
    settings.latencySeconds = override.latencySeconds.value_or(settings.latencySeconds);
    settings.failureRate = override.failureRate.value_or(settings.failureRate);
    return settings;
}

} // namespace ov::main
