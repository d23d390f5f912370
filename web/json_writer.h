#pragma once

// The JSON the module hands the page, written compactly.

#include "text/json_text.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

namespace web {

// Builds one JSON object or array, inserting the commas.
class JsonWriter {
public:
    JsonWriter& open(char bracket)
    {
        separate();
        m_text += bracket;
        m_first = true;
        return *this;
    }
    JsonWriter& close(char bracket)
    {
        m_text += bracket;
        m_first = false;
        return *this;
    }
    JsonWriter& key(const char* name)
    {
        separate();
        m_text += text::jsonString(name);
        m_text += ':';
        m_first = true;
        return *this;
    }
    JsonWriter& string(const std::string& text) { return raw(text::jsonString(text)); }
    JsonWriter& boolean(bool value) { return raw(value ? "true" : "false"); }
    JsonWriter& number(double value)
    {
        if (!std::isfinite(value))
            return raw("null");
        // Seventeen digits give the double back exactly.
        std::array<char, 32> digits{};
        std::snprintf(digits.data(), digits.size(), "%.17g", value);
        return raw(digits.data());
    }
    // A value already written as JSON.
    JsonWriter& json(const std::string& value) { return raw(value); }
    std::string take() { return std::move(m_text); }

private:
    JsonWriter& raw(const std::string& text)
    {
        separate();
        m_text += text;
        m_first = false;
        return *this;
    }
    void separate()
    {
        if (!m_first)
            m_text += ',';
    }

    std::string m_text;
    bool m_first = true;
};

} // namespace web
