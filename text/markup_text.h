#pragma once

// Text inside markup (an HTML table for the clipboard, an OpenDocument
// part): nothing of it may be read as a tag or an entity.

#include <string>
#include <string_view>

namespace text {

// "&", "<", ">" and '"' as entities, fit for content and attribute values.
// "a<b & \"c\"" -> "a&lt;b &amp; &quot;c&quot;"
std::string markupEscaped(std::string_view text);

} // namespace text
