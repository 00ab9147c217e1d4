/*
 * Turns the events of a SAX scan into text chunks with the help of a stack of formats. A font
 * element pushes a modified copy of the top format and its end pops it, while text, line breaks
 * and pictures record a copy of whatever is on top. The stack and the chunk list belong to one
 * parse call, which resets them on entry and empties them on return.
 */
#include "vandrel/ui/TextChunkParser.hpp"

#include <memory>
#include <utility>

#include "vandrel/xml/sax/SAXParser.hpp"

namespace vandrel::ui {

namespace {

// What Color::newFromHTML reads: "#" and 1 to 13 hexadecimal digits.
bool isHTMLColor(std::string_view text) {
  if (text.size() < 2 || text.size() > 14 || text.front() != '#') return false;
  return text.substr(1).find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

void takeAlignAndURL(TextFormat& format, const XMLAttributes& attributes) {
  if (const auto* align = attributes.find("align")) format.align = align->text;
  if (const auto* url = attributes.find("url")) format.url = url->text;
}

}  // namespace

std::vector<TextChunk> TextChunkParser::parseHTMLText(std::string_view text, const TextFormat& format) {
  formats_ = Stack<TextFormat>{};
  formats_.push(format.clone());
  chunks_.clear();
  // The scanner lives only for this call, so it refers to this parser without owning it.
  SAXParser scanner(std::shared_ptr<ISAXListener>(std::shared_ptr<void>{}, this));
  scanner.parse(text);
  formats_ = Stack<TextFormat>{};
  return std::exchange(chunks_, {});
}

// The fallback to a default format covers an event that arrives outside a parse, when the stack is
// empty.
TextFormat TextChunkParser::top() const { return formats_.peek().value_or(TextFormat{}).clone(); }

void TextChunkParser::append(TextChunk chunk, TextFormat format) {
  chunk.textFormat = std::move(format);
  chunks_.push_back(std::move(chunk));
}

void TextChunkParser::onElementStart(std::string_view name, const XMLAttributes& attributes) {
  if (name == "font") {
    // Starting from the top format makes attributes inherit. Inside a font of size 20, a nested
    // font that sets only a colour still has size 20, and its end brings back the outer colour.
    TextFormat format = top();
    if (const auto* font = attributes.find("name")) format.font = font->text;
    if (const auto* size = attributes.find("size"); size && size->value.isNumber()) {
      format.size = size->value.asNumber();
    }
    takeAlignAndURL(format, attributes);
    if (const auto* color = attributes.find("color"); color && isHTMLColor(color->text)) {
      format.color = Color::newFromHTML(color->text);
    }
    // Pushed even when no attribute was usable, because the matching end tag pops one format
    // regardless.
    formats_.push(std::move(format));
  } else if (name == "br") {
    append(TextChunk(TextChunkType::NEW_LINE), top());
  } else if (name == "img") {
    // This copy is not pushed, so the picture's alignment and URL do not reach the text after it.
    TextFormat format = top();
    takeAlignAndURL(format, attributes);
    TextChunk chunk(TextChunkType::IMAGE);
    if (const auto* src = attributes.find("src")) chunk.imageName = src->text;
    append(std::move(chunk), std::move(format));
  }
}

void TextChunkParser::onElementEnd(std::string_view name) {
  // The starting format is never popped.
  if (name == "font" && formats_.numItems() > 1) formats_.pop();
}

void TextChunkParser::onText(std::string_view text) {
  TextChunk chunk(TextChunkType::TEXT);
  // The chunk owns its text, as it may outlive the buffer being scanned.
  chunk.text = std::string(text);
  append(std::move(chunk), top());
}

}  // namespace vandrel::ui
