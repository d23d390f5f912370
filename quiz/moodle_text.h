#pragma once

// Texts as Moodle's importers read them, each rule in one place: XML, the
// HTML of a question text, the Cloze question's text, GIFT, and the paths of
// question categories. Names from a class list pass through these, so that
// nothing a student is called can become markup, a blank, a GIFT answer or
// another category.

#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// XML 1.0 character data and attribute values: "&", "<", ">", '"' as
// entities, a carriage return as "&#13;" (a parser would make it a line
// feed); a character XML 1.0 forbids (the C0 controls but tab, line feed and
// carriage return; U+FFFE, U+FFFF) and each ill-formed UTF-8 part as U+FFFD.
//   "a<b & \"c\"" -> "a&lt;b &amp; &quot;c&quot;"    "a\x01b" -> "a\uFFFDb"
std::string xmlEscaped(std::string_view text);

// A text inside a question's HTML: markup characters as entities, and what
// XML forbids as U+FFFD.
//   "<b>Іван</b>" -> "&lt;b&gt;Іван&lt;/b&gt;"
std::string htmlEscaped(std::string_view text);

// A text inside a Cloze question's HTML: as htmlEscaped, and the braces as
// character references, since Moodle takes every "{1:NUMERICAL:...}" in the
// text for a blank and every "{#1}" for a blank's place.
//   "{1:SA:=x}" -> "&#123;1:SA:=x&#125;"
std::string clozeEscaped(std::string_view text);

// A text of a GIFT question (its name, its text): "\" doubled, and
// "~", "=", "#", "{", "}", ":" after a "\"; a line end as "\n"; what XML
// forbids as U+FFFD.
//   "a:b{c}" -> "a\:b\{c\}"    "x\\y" -> "x\\\\y"
std::string giftEscaped(std::string_view text);

// A category's name as Moodle keeps it: it trims a name and strips what
// looks like markup, so "<" and ">" are written as "‹" and "›"; an empty name
// is `otherwise`.
//   " <b>КН-21</b> " -> "‹b›КН-21‹/b›"
std::string categoryName(std::string_view name, std::string_view otherwise);

// The path of a category under the course's top category, from its names
// (each as categoryName gives it): "/" inside a name doubled, and a space
// put between a name's "/" and the path's.
//   {"Двигуни", "КН/21"} -> "$course$/top/Двигуни/КН//21"
std::string categoryPath(const std::vector<std::string>& names);

// The same path on a GIFT "$CATEGORY:" line, which Moodle takes as it
// stands but for "\" escapes: "\" doubled.
std::string giftCategoryPath(const std::vector<std::string>& names);

} // namespace quiz
