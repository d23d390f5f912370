#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace study {

// What the student typed cannot be studied: the message names what and why,
// in the words the error boxes use. Where several rows are at fault, each has
// its own line in failures(), so that all can be mended at once.
class StudyError : public std::runtime_error {
public:
    explicit StudyError(const std::string& message) : std::runtime_error(message), m_failures{message} {}
    explicit StudyError(std::vector<std::string> failures)
        : std::runtime_error(joined(failures)), m_failures(std::move(failures))
    {
    }
    const std::vector<std::string>& failures() const { return m_failures; }

private:
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += (text.empty() ? "" : "\n") + line;
        return text;
    }
    std::vector<std::string> m_failures;
};

} // namespace study
